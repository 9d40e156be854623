#pragma once

#include "TControl.h"

class QImage;
class QWidget;
class ImageWidget;

// A picture frame: the picture is drawn at its own size from the frame's
// top-left corner and clipped, or with Stretch scaled to fill the frame.
class TImage : public TControl {
  public:
    TImage(std::string name, QWidget* parent);

    bool Stretch() const;
    void SetStretch(bool stretch);

    const QImage& Picture() const;
    void SetPicture(const QImage& picture);

  private:
    ImageWidget* frame_;
};
