#pragma once

#include "TObject.h"

#include <QFont>
#include <QRect>
#include <optional>

class QWidget;
class TForm;

// A control placed on a window's client area. Its widget is made when its
// window is first needed; from then on the widget holds all of its state.
class TControl : public TObject {
  public:
    TControl(std::string name, TForm* form);

    // The place and size on screen, at the program's zoom level.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Place and size in the stored layout's pixels; shown zoomed.
    virtual void SetBounds(int left, int top, int width, int height);

    // The place and size in the stored layout.
    QRect StoredBounds() const { return bounds_; }
    // Moves the control down from its stored place by this many pixels on
    // screen, making room for what a feature shows above it; 0 puts it back.
    void SetShift(int pixels);

    // The control's own flag, whether or not its window is shown.
    bool Visible() const;
    void SetVisible(bool visible);

    // Scrolls the window's client area to show the control, `alongside` too
    // where both fit: see TForm::ShowInView.
    void ShowInView(const TControl* alongside = nullptr) const;

    // What a screen reader says of it where its own text does not tell.
    const std::string& Description() const { return description_; }

    // The widget; asking for it builds the control's window.
    QWidget* Widget() const;

    // The window the control stands on.
    TForm* Form() const { return form_; }

  protected:
    // Makes the widget under parent from the control's definition.
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Shows the control at the program's zoom level, from its stored place
    // and font.
    virtual void FollowZoom();

  private:
    friend class TForm;
    friend class FormBuilder;
    void Realize(QWidget* parent);

    TForm* form_;
    QWidget* widget_ = nullptr;
    // The place in the stored layout, and the definition's settings.
    QRect bounds_;
    // How far down SetShift has moved the control, in pixels on screen.
    int shift_ = 0;
    bool visible_ = true;
    int tabOrder_ = -1;
    std::optional<QFont> font_;
    // What a screen reader says of the control where its own text does not
    // tell (pictures, fields).
    std::string description_;
};
