#pragma once

#include "TControl.h"

#include <QByteArray>

class QImage;
class ImageWidget;

// A picture frame: the picture is drawn at its own size from the frame's
// top-left corner and clipped, or with Stretch scaled to fill the frame. The
// picture stays compressed until it is first painted.
class TImage : public TControl {
  public:
    // jpeg: the compressed picture, already checked to be a whole JPEG.
    TImage(std::string name, TForm* form, QByteArray jpeg, bool stretch);

    bool Stretch() const;

    // The decoded picture (decoding it now if it has not been painted yet).
    const QImage& Picture() const;
    // Decodes the picture and fits it to its frame now, ahead of painting.
    void PreparePicture();

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    ImageWidget* Frame() const;
    // The definition, until the widget exists.
    QByteArray jpeg_;
    bool stretch_;
};
