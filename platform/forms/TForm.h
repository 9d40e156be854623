#pragma once

#include "Bound.h"
#include "TObject.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QObject;
class QString;
class QWidget;
class FormWindow;
class ClientArea;
class FormBuilder;
class TControl;

// A window built from its definition. Derived window classes declare their
// controls and handlers and bind them by name in their constructor; Loaded()
// then checks that every handler the definition names exists.
//
// A window made from its embedded definition reads that definition (texts
// and pictures included) when it is first needed: shown, one of its controls
// used, or read ahead once the main window is on screen. Its widgets are made
// when it is first shown or realised. So hidden windows cost nothing before
// the main window's first paint. The embedded definitions are checked when
// the program is built; one broken all the same stops the program with one
// line, as a broken main window does at start.
class TForm : public TObject {
  public:
    // A window of the embedded definition of this name, read when needed.
    explicit TForm(const std::string& definitionName);
    // Builds the window from a definition given as JSON at once, reading the
    // files it names below contentRoot; any fault throws FormError.
    TForm(const QByteArray& definition, const QString& contentRoot);
    ~TForm() override;

    std::string Caption() const;

    // The outer geometry, frame and title bar included: the stored one, or as
    // much of it as the screen's available area holds.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const;
    int ClientHeight() const;

    bool Visible() const;
    void SetVisible(bool visible);
    // Showing a shown window changes nothing, unless it is minimised: then it
    // is restored and becomes active. A hidden one comes back where it was and
    // becomes active.
    void Show();
    void Hide();
    // Shows the window, restored if minimised, raised and active.
    void BringToFront();
    // The main window ends the program; any other window is only hidden.
    void Close();

    TObject* FindComponent(const std::string& name) const;
    std::vector<TObject*> Components() const;

    // Binds every event the definition names to its handler: now, or as soon
    // as the definition is read.
    void Loaded();

    // Reads the embedded definition now, if not read yet; FormError if it is
    // broken.
    void ReadDefinition();
    bool DefinitionRead() const { return read_; }

    // Makes the window's widgets now, if they are not made yet.
    void Realize();

    // Shows the window at the program's zoom level now: the windows on
    // screen follow each change at once, the others when they are shown.
    void FollowZoom();

    // The zoom level the window's widgets show: the program's while they
    // follow it, 0 before they exist.
    int ZoomedTo() const { return zoomedTo_; }
    // Called each time the window's controls have followed a zoom step,
    // before the window is placed: a feature that lays widgets of its own
    // among the controls lays them out again here.
    void AfterZoom(std::function<void()> follow);

    // Scrolls the client area as little as it takes to show the control whole,
    // or from its top-left corner where it is larger, with `alongside` too
    // along an axis where both fit. A hidden window does so once shown.
    void ShowInView(const TControl& control, const TControl* alongside = nullptr);

    // F11 on a window asks this first: a feature that shows the window's
    // content its own way on the whole screen does so and answers true;
    // false, or none set, lets the window go full screen as it is.
    inline static std::function<bool(TForm&)> fullScreenView;

    // The parent of what features built on the window keep for it (their
    // state, their views). It goes first when the window goes, while the
    // window's controls still exist.
    QObject* Features() const;

    QWidget* Window() const;
    QWidget* Client() const;
    ClientArea* Scroller() const;

  protected:
    // The field refers to the control of this name once the definition is
    // read; a control missing or of another kind is a broken definition.
    template <class T> void Bind(Bound<T>& field, const char* name)
    {
        field.form_ = this;
        bindings_.push_back([this, &field, name] {
            field.control_ = dynamic_cast<T*>(FindComponent(name));
            if (!field.control_)
                throw FormError(Name() + ": control " + name +
                                " is missing from the window definition or has another kind");
        });
        if (read_)
            bindings_.back()();
    }

    template <class Form> void On(const char* handler, void (Form::*method)(TObject*))
    {
        Form* self = static_cast<Form*>(this);
        handlers_[handler] = [self, method](TObject* sender) { (self->*method)(sender); };
    }

  private:
    friend class FormBuilder;
    struct PendingEvent {
        std::string control;
        std::string handler;
        TNotifyEvent* slot;
    };
    // The window's own definition, until its widget exists.
    struct WindowDefinition {
        std::string caption;
        QRect outer;
        QColor color;
        QFont font;
        std::string menu;
        std::string popupMenu;
    };

    void Read(const QByteArray& definition, const QString& contentRoot);
    void BindEvents();
    // Reads the definition; one found broken only now ends the program with
    // one line, as a broken main window does at start.
    void ReadOrStop();
    friend void ReadDefinitionOf(TForm* form);
    // The components, read first if need be: lazy reading is invisible to
    // callers, hence const.
    const TForm& Read() const;
    void Arrange();
    // Sizes the window to its zoomed definition and fits it into the screen's
    // available area.
    void Place();
    // Places the window unless it fills the screen or is minimised, when
    // the window system holds its size.
    void PlaceUnlessHeld();
    // The window's frame where the window is shown and the window system
    // has told it; none otherwise.
    QMargins KnownFrame() const;
    // The window frame's top-left corner where the window stands now.
    QPoint FrameCorner() const;

    std::unique_ptr<FormWindow> window_;
    mutable std::unique_ptr<QObject> features_;
    std::vector<std::function<void()>> afterZoom_;
    ClientArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    WindowDefinition definition_;
    std::vector<std::unique_ptr<TObject>> components_;
    std::map<std::string, TObject*> byName_;
    std::map<std::string, TNotifyEvent> handlers_;
    std::vector<PendingEvent> pending_;
    std::vector<std::function<void()>> bindings_;
    bool read_ = false;
    bool eventsWanted_ = false;
    // The zoom level the widgets show, 0 before they exist, and the one the
    // window was last sized for (not while full screen).
    int zoomedTo_ = 0;
    int placedFor_ = 0;
    // Where the pupil last put the window, and where fitting it into the
    // screen then put it: zooming back out returns it to its own place.
    QPoint ownPlace_;
    QPoint fittedPlace_;
    // What the client area is to show once the window is shown.
    struct InView {
        const TControl* control = nullptr;
        const TControl* alongside = nullptr;
        explicit operator bool() const { return control; }
    } inViewOnShow_;
};

#define BIND(field) Bind(field, #field)
#define HANDLER(Form, method) On(#method, &Form::method)
