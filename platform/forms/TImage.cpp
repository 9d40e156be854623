#include "TImage.h"

#include "Accessibility.h"
#include "TForm.h"
#include "platform/desktop/Zoom.h"
#include "platform/pictures/Jpeg.h"
#include "platform/typeset/FormulaPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <iostream>

class ImageWidget : public QWidget {
    Q_OBJECT

  public:
    ImageWidget(QByteArray compressed, std::string where, std::string path, QSize own, bool stretched,
                std::shared_ptr<const FormulaPicture> formulas, QWidget* parent)
        : QWidget(parent), jpeg(std::move(compressed)), where(std::move(where)), path(std::move(path)), own(own),
          stretch(stretched), formulas(std::move(formulas))
    {
    }

    // Kept while the frame lives, to decode again at another size: an
    // embedded picture is read where it lies, so this costs no memory.
    QByteArray jpeg;
    // The window and the control, and the picture's file, for a report.
    std::string where;
    std::string path;
    QSize own;
    bool stretch;
    std::shared_ptr<const FormulaPicture> formulas;
    // The picture as last painted, in device pixels: decoded for the frame
    // once, not per paint.
    QPixmap painted;

    // The picture decoded and scaled smoothly to pixels; null (reported once)
    // if it is broken.
    QImage Decoded(QSize pixels)
    {
        if (formulas) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            formulas->Draw(&painter, QRectF(QPointF(), pixels));
            return image;
        }
        if (jpeg.isEmpty() || pixels.isEmpty())
            return {};
        std::string error;
        const QImage image = DecodeJpeg(jpeg, &error, pixels);
        if (image.isNull()) {
            std::cerr << "matematika: " << where << ": " << TImage::Broken(path, error) << std::endl;
            jpeg.clear();
            return {};
        }
        return image.size() == pixels ? image : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The picture at the frame's size (or at its own size at the program's
    // zoom level) in device pixels, so that it stays sharp on a scaled
    // screen and zoomed.
    const QPixmap& Prepared()
    {
        const qreal ratio = devicePixelRatioF();
        const QSize wanted = (stretch ? size() : Zoom::Program().Scaled(QRect(QPoint(), own)).size()) * ratio;
        if (painted.size() != wanted || painted.devicePixelRatio() != ratio) {
            painted = QPixmap::fromImage(Decoded(wanted));
            painted.setDevicePixelRatio(ratio);
        }
        return painted;
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (formulas)
            formulas->Draw(&painter, rect());
        else
            painter.drawPixmap(0, 0, Prepared());
    }

    // A hidden window gives back its large pictures (a zoomed one, say) and
    // keeps the small ones: opened again, it shows them without decoding.
    void hideEvent(QHideEvent*) override
    {
        if (qint64(painted.width()) * painted.height() * 4 > kLargestKeptHidden)
            painted = QPixmap();
    }

    static constexpr qint64 kLargestKeptHidden = 1024 * 1024;
};

TImage::TImage(std::string name, TForm* form, QByteArray jpeg, std::string path, QSize size, bool stretch)
    : TControl(std::move(name), form), jpeg_(std::move(jpeg)), path_(std::move(path)), size_(size), stretch_(stretch)
{
}

TImage::TImage(std::string name, TForm* form, std::shared_ptr<const FormulaPicture> formulas, QSize size)
    : TControl(std::move(name), form), size_(size), formulas_(std::move(formulas))
{
}

TImage::~TImage() = default;

std::string TImage::Broken(const std::string& path, const std::string& why)
{
    return "the picture " + path + " is broken: " + why;
}

QWidget* TImage::CreateWidget(QWidget* parent)
{
    InstallAccessibleRoles();
    auto* frame = new ImageWidget(jpeg_, Form()->Name() + ": " + Name(), path_, size_, stretch_, formulas_, parent);
    jpeg_.clear();
    return frame;
}

ImageWidget* TImage::Frame() const { return static_cast<ImageWidget*>(Widget()); }

bool TImage::Stretch() const { return Frame()->stretch; }

QImage TImage::Picture() const { return PictureAt(Frame()->own); }

QSize TImage::OwnSize() const { return stretch_ ? StoredBounds().size() : size_; }

QImage TImage::PictureAt(QSize pixels) const { return Frame()->Decoded(pixels); }

bool TImage::HoldsPixels() const { return !Frame()->painted.isNull(); }

void TImage::PreparePicture()
{
    if (!Frame()->formulas)
        Frame()->Prepared();
}

#include "TImage.moc"
