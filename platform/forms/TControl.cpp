/*
 * Keeps a control's stored bounds, font and shift, and derives the widget's geometry from them at
 * the current zoom level. Asking for the widget realises the whole form, which in turn calls
 * Realize on its controls.
 */
#include "TControl.h"

#include "TForm.h"
#include "platform/desktop/Zoom.h"

#include <QWidget>

TControl::TControl(std::string name, TForm* form) : TObject(std::move(name)), form_(form) {}

QWidget* TControl::Widget() const
{
    if (!widget_)
        form_->Realize();
    return widget_;
}

void TControl::Realize(QWidget* parent)
{
    // widget_ must be set before FollowZoom, which reaches it directly and again through
    // SetBounds.
    widget_ = CreateWidget(parent);
    FollowZoom();
    widget_->setVisible(visible_);
    if (!description_.empty())
        widget_->setAccessibleName(QString::fromStdString(description_));
}

int TControl::Left() const { return Widget()->x(); }
int TControl::Top() const { return Widget()->y(); }
int TControl::Width() const { return Widget()->width(); }
int TControl::Height() const { return Widget()->height(); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    // The shift is added after scaling: at 150 percent, a stored top of 100 with a shift of 20
    // lands at 170.
    Widget()->setGeometry(Zoom::Program().Scaled(bounds_).translated(0, shift_));
}

void TControl::SetShift(int pixels)
{
    if (pixels == shift_)
        return;
    shift_ = pixels;
    SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), bounds_.height());
}

void TControl::FollowZoom()
{
    // Scaling starts from the stored font each time, so repeated zoom steps do not build up
    // rounding.
    if (font_)
        widget_->setFont(Zoom::Program().Scaled(*font_));
    SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), bounds_.height());
}

// isHidden() reads the control's own flag; isVisible() would also be false whenever the window is
// hidden.
bool TControl::Visible() const { return !Widget()->isHidden(); }

void TControl::SetVisible(bool visible) { Widget()->setVisible(visible); }

void TControl::ShowInView(const TControl* alongside) const { form_->ShowInView(*this, alongside); }
