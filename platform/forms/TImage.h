#pragma once

#include "TControl.h"

#include <QByteArray>
#include <QSize>
#include <memory>
#include <string>

class QImage;
class FormulaPicture;
class ImageWidget;

// A picture frame: the picture is drawn at its own size from the frame's
// top-left corner and clipped, or with Stretch scaled to fill the frame. A
// picture may be rendered at several times its own size, and is decoded at
// the size it is shown at, so that it stays sharp when zoomed; it stays
// compressed until it is first painted, and a hidden frame gives its decoded
// pixels back. A frame may hold formulas instead, drawn as vectors.
class TImage : public TControl {
  public:
    // jpeg: the compressed picture read from path, already checked; size: its
    // own size, the picture's pixels divided by the scale it was rendered at.
    TImage(std::string name, TForm* form, QByteArray jpeg, std::string path, QSize size, bool stretch);
    // Formulas set one under another, as large as they fit the frame of
    // size (in the stored layout).
    TImage(std::string name, TForm* form, std::shared_ptr<const FormulaPicture> formulas, QSize size);
    ~TImage() override;

    // How a picture that cannot be shown is reported, whether the check at
    // start-up or the decoding finds it.
    static std::string Broken(const std::string& path, const std::string& why);

    bool Stretch() const;

    // The question the picture illustrates, if any: it stays beside it.
    const std::string& Question() const { return question_; }

    // Where the picture stands in a view that sets it in its window's lesson
    // text: in this pane (empty: the window's only one), after the paragraph
    // whose words start so (empty: at the lesson's end).
    const std::string& Pane() const { return pane_; }
    const std::string& After() const { return after_; }

    // The size it is drawn at in the stored layout: its own, or its frame's
    // where it is stretched to the frame or holds formulas.
    QSize OwnSize() const;
    // The formulas it holds instead of a picture, if any.
    const FormulaPicture* Formulas() const { return formulas_.get(); }
    // The picture decoded at this many pixels; null if it cannot be decoded.
    QImage PictureAt(QSize pixels) const;

    // The picture drawn at its own size (formulas at the stored frame's
    // size), decoded now; null if it cannot be decoded.
    QImage Picture() const;
    // Decodes the picture and fits it to its frame now, ahead of painting.
    void PreparePicture();
    // Whether decoded pixels are held: only once shown, and not while hidden.
    bool HoldsPixels() const;

  protected:
    QWidget* CreateWidget(QWidget* parent) override;

  private:
    ImageWidget* Frame() const;
    // The definition, until the widget exists.
    QByteArray jpeg_;
    std::string path_;
    QSize size_;
    bool stretch_ = false;
    std::shared_ptr<const FormulaPicture> formulas_;
    std::string question_;
    std::string pane_;
    std::string after_;
    friend class FormBuilder;
};
