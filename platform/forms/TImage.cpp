#include "TImage.h"

#include "Accessibility.h"
#include "TForm.h"
#include "platform/desktop/Zoom.h"
#include "platform/pictures/Jpeg.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <iostream>

class ImageWidget : public QWidget {
    Q_OBJECT

  public:
    ImageWidget(QByteArray compressed, std::string where, std::string path, bool stretched, QWidget* parent)
        : QWidget(parent), jpeg(std::move(compressed)), where(std::move(where)), path(std::move(path)),
          stretch(stretched)
    {
    }

    QByteArray jpeg;
    // The window and the control, and the picture's file, for a report.
    std::string where;
    std::string path;
    QImage picture;
    bool stretch;
    // The picture as last painted: scaled to the frame once, not per paint.
    QPixmap painted;

    const QImage& Decoded()
    {
        if (picture.isNull() && !jpeg.isEmpty()) {
            std::string error;
            picture = DecodeJpeg(jpeg, &error);
            if (picture.isNull())
                std::cerr << "matematika: " << where << ": " << TImage::Broken(path, error) << std::endl;
            jpeg.clear();
        }
        return picture;
    }

    // The picture scaled smoothly to the frame (or to its own size at the
    // program's zoom level) in device pixels, so that it stays smooth on a
    // scaled screen and zoomed.
    const QPixmap& Prepared()
    {
        const QImage& shown = Decoded();
        const qreal ratio = devicePixelRatioF();
        const QSize wanted = (stretch ? size() : Zoom::Program().Scaled(QRect(QPoint(), shown.size())).size()) * ratio;
        if (!shown.isNull() && (painted.size() != wanted || painted.devicePixelRatio() != ratio)) {
            painted = QPixmap::fromImage(
                shown.size() == wanted ? shown : shown.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            painted.setDevicePixelRatio(ratio);
        }
        return painted;
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& shown = Decoded();
        if (shown.isNull())
            return;
        QPainter(this).drawPixmap(0, 0, Prepared());
    }
};

TImage::TImage(std::string name, TForm* form, QByteArray jpeg, std::string path, bool stretch)
    : TControl(std::move(name), form), jpeg_(std::move(jpeg)), path_(std::move(path)), stretch_(stretch)
{
}

std::string TImage::Broken(const std::string& path, const std::string& why)
{
    return "the picture " + path + " is broken: " + why;
}

QWidget* TImage::CreateWidget(QWidget* parent)
{
    InstallAccessibleRoles();
    auto* frame = new ImageWidget(jpeg_, Form()->Name() + ": " + Name(), path_, stretch_, parent);
    jpeg_.clear();
    return frame;
}

ImageWidget* TImage::Frame() const { return static_cast<ImageWidget*>(Widget()); }

bool TImage::Stretch() const { return Frame()->stretch; }

const QImage& TImage::Picture() const { return Frame()->Decoded(); }

void TImage::PreparePicture() { Frame()->Prepared(); }

#include "TImage.moc"
