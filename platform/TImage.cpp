/*
 * Shows a picture in a widget that holds both the image and the stretch flag and paints from them;
 * the setters change these and ask for a repaint.
 */
#include "TImage.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

class ImageWidget : public QWidget {
  public:
    using QWidget::QWidget;

    QImage picture;
    bool stretch = false;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter painter(this);
        if (stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Fills the frame without keeping proportions: 100 by 50 in a 200 by 200 frame becomes
            // twice as wide and four times as high.
            painter.drawImage(rect(), picture);
        } else {
            painter.drawImage(0, 0, picture);
        }
    }
};

TImage::TImage(std::string name, QWidget* parent)
    : TControl(name, new ImageWidget(parent)), frame_(static_cast<ImageWidget*>(Widget()))
{
}

bool TImage::Stretch() const { return frame_->stretch; }

void TImage::SetStretch(bool stretch)
{
    frame_->stretch = stretch;
    frame_->update();
}

const QImage& TImage::Picture() const { return frame_->picture; }

void TImage::SetPicture(const QImage& picture)
{
    frame_->picture = picture;
    // Only schedules the painting, so several changes in a row can share one repaint.
    frame_->update();
}
