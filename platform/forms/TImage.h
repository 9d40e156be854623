#pragma once

#include "TControl.h"

#include <QByteArray>
#include <string>

class QImage;
class ImageWidget;

// A picture frame: the picture is drawn at its own size from the frame's
// top-left corner and clipped, or with Stretch scaled to fill the frame. The
// picture stays compressed until it is first painted.
class TImage : public TControl {
  public:
    // jpeg: the compressed picture read from path, already checked.
    TImage(std::string name, TForm* form, QByteArray jpeg, std::string path, bool stretch);

    // How a picture that cannot be shown is reported, whether the check at
    // start-up or the decoding finds it.
    static std::string Broken(const std::string& path, const std::string& why);

    bool Stretch() const;

    // The question the picture illustrates, if any: it stays beside it.
    const std::string& Question() const { return question_; }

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
    std::string path_;
    bool stretch_;
    std::string question_;
    friend class FormBuilder;
};
