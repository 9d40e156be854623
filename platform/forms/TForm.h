#pragma once

#include "TObject.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QString;
class QWidget;
class FormWindow;
class ClientArea;
class FormBuilder;

// A window built from its definition. Derived window classes declare their
// controls and handlers and bind them by name in their constructor; Loaded()
// then checks that every handler the definition names exists.
//
// Constructing a window reads and checks its whole definition, texts and
// pictures included; its widgets are made when the window is first needed
// (shown, or one of its controls used), so that hidden windows cost little
// until then.
class TForm : public TObject {
  public:
    // Builds the window from the embedded definition of this name.
    explicit TForm(const std::string& definitionName);
    // Builds the window from a definition given as JSON, reading the files it
    // names below contentRoot.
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

    // Binds every event the definition names to its handler.
    void Loaded();

    // Makes the window's widgets now, if they are not made yet.
    void Realize();

    // Shows the window at the program's zoom level now: the windows on
    // screen follow each change at once, the others when they are shown.
    void FollowZoom();

    // Lays the window out for the review of its graded questions: under each
    // reviewed question its band, what stands below moved down by it, and a
    // picture kept beside the question it illustrates.
    void ArrangeReview();
    // Ends the review of every question of the window.
    void EndReview();

    QWidget* Window() const;
    QWidget* Client() const;
    ClientArea* Scroller() const;

  protected:
    template <class T> void Bind(T*& field, const char* name)
    {
        field = dynamic_cast<T*>(FindComponent(name));
        if (!field)
            throw FormError(Name() + ": control " + name +
                            " is missing from the window definition or has another kind");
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
    void Arrange();
    // Sizes the window to its zoomed definition and fits it into the screen's
    // available area.
    void Place();
    // Places the window unless it fills the screen or is minimised, when
    // the window system holds its size.
    void PlaceUnlessHeld();

    std::unique_ptr<FormWindow> window_;
    ClientArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    WindowDefinition definition_;
    std::vector<std::unique_ptr<TObject>> components_;
    std::map<std::string, TObject*> byName_;
    std::map<std::string, TNotifyEvent> handlers_;
    std::vector<PendingEvent> pending_;
    // The zoom level the widgets show, 0 before they exist, and the one the
    // window was last sized for (not while full screen).
    int zoomedTo_ = 0;
    int placedFor_ = 0;
    // Where the pupil last put the window, and where fitting it into the
    // screen then put it: zooming back out returns it to its own place.
    QPoint ownPlace_;
    QPoint fittedPlace_;
};

#define BIND(field) Bind(field, #field)
#define HANDLER(Form, method) On(#method, &Form::method)
