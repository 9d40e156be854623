#include "TForm.h"

#include "Accessibility.h"
#include "Application.h"
#include "FormBuilder.h"
#include "PlainText.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMenu.h"
#include "platform/desktop/ClientArea.h"
#include "platform/desktop/FocusInView.h"
#include "platform/desktop/FormWindow.h"
#include "platform/desktop/ScreenFit.h"
#include "platform/desktop/StartFailure.h"
#include "platform/desktop/WindowActions.h"
#include "platform/desktop/Zoom.h"
#include "platform/desktop/ZoomBadge.h"
#include "platform/embedded/ContentFile.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

QByteArray EmbeddedDefinition(const std::string& name)
{
    std::optional<QByteArray> definition = ReadContentFile(QStringLiteral(":/content/%1.json").arg(Q(name)));
    if (!definition)
        throw FormError(name + ": the window definition is missing");
    return *std::move(definition);
}

} // namespace

TForm::TForm(const std::string& definitionName) : TObject(definitionName) {}

TForm::TForm(const QByteArray& definition, const QString& contentRoot) { Read(definition, contentRoot); }

// What features keep for the window (a projector view still open when the
// program ends, say) goes before the controls it may refer to.
TForm::~TForm() { features_.reset(); }

void TForm::Read(const QByteArray& definition, const QString& contentRoot)
{
    // Read from here on: the loader looks up the controls it has made.
    read_ = true;
    FormBuilder(*this, contentRoot).Read(definition);
    for (const auto& bind : bindings_)
        bind();
    if (eventsWanted_)
        BindEvents();
}

void TForm::ReadDefinition()
{
    if (!read_)
        Read(EmbeddedDefinition(Name()), QStringLiteral(":/content"));
}

void TForm::ReadOrStop()
{
    try {
        ReadDefinition();
    } catch (const FormError& error) {
        // Found only now, after start: the program cannot go on with a window
        // it cannot make, and says why in one line, as at start.
        ShowStartFailure(std::string("matematika: cannot start: ") + error.what());
        std::_Exit(1);
    }
}

void ReadDefinitionOf(TForm* form) { form->ReadOrStop(); }

const TForm& TForm::Read() const
{
    const_cast<TForm*>(this)->ReadOrStop();
    return *this;
}

void TForm::Realize()
{
    if (window_)
        return;
    ReadOrStop();
    InstallWindowKeys();
    InstallFocusInView();
    InstallZoomBadge();
    InstallAccessibleRoles();
    window_ = std::make_unique<FormWindow>();
    window_->onClose = [this] {
        if (Application && Application->MainForm() == this)
            QCoreApplication::quit();
    };
    // Back from full screen at another zoom level, the window is sized for it
    // at its own place (where full screen put it is not the pupil's place).
    window_->onLeftFullScreen = [this] {
        if (placedFor_ == zoomedTo_)
            return;
        fittedPlace_ = FrameCorner();
        Place();
    };
    window_->onFullScreen = [this] { return fullScreenView && fullScreenView(*this); };
    // A window zoomed while minimised is sized for the level once it is back:
    // a minimised window's size is the window system's to restore.
    window_->onRestored = [this] {
        if (placedFor_ != zoomedTo_)
            PlaceUnlessHeld();
    };
    window_->setWindowTitle(Q(definition_.caption));
    window_->setFont(Zoom::Program().Scaled(definition_.font));
    QObject::connect(&Zoom::Program(), &Zoom::Changed, window_.get(), [this] {
        if (Visible())
            FollowZoom();
    });
    // A panel that appears or goes away changes what the window may cover,
    // on the screens there are and on those plugged in later.
    const auto followPanels = [this](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, window_.get(), [this] {
            if (Visible())
                PlaceUnlessHeld();
        });
    };
    for (QScreen* screen : QGuiApplication::screens())
        followPanels(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, window_.get(), followPanels);

    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroller_ = new ClientArea(window_.get());
    client_ = new QWidget;
    for (QWidget* surface : {static_cast<QWidget*>(scroller_->viewport()), client_}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, definition_.color);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
    scroller_->setWidget(client_);

    QMenu* backgroundMenu = nullptr;
    for (const auto& component : components_) {
        if (auto* control = dynamic_cast<TControl*>(component.get())) {
            control->Realize(client_);
        } else if (auto* menu = dynamic_cast<TMainMenu*>(component.get())) {
            QMenuBar* bar = menu->Create(window_.get());
            bar->setFixedHeight(Zoom::Program().Scaled(kMenuBarHeight));
            if (menu->Name() == definition_.menu)
                layout->addWidget(bar);
            else
                bar->hide();
        } else if (auto* popup = dynamic_cast<TPopupMenu*>(component.get())) {
            QMenu* shown = popup->Create(window_.get());
            if (popup->Name() == definition_.popupMenu)
                backgroundMenu = shown;
        }
    }
    // A window without a pop-up menu of its own offers zoom and full screen
    // on its background, so that a teacher finds them there too.
    if (!backgroundMenu) {
        backgroundMenu = new QMenu(window_.get());
        QObject::connect(backgroundMenu, &QMenu::aboutToShow, backgroundMenu,
                         [menu = backgroundMenu, window = window_.get()] {
                             menu->clear();
                             AddWindowActions(menu, window);
                         });
    }
    // The background is the controls' canvas and, where the window is larger
    // than that, the scroll area around it (which reports its viewport's
    // clicks in the viewport's coordinates).
    for (const auto& [source, surface] : {std::pair<QWidget*, QWidget*>{client_, client_},
                                          std::pair<QWidget*, QWidget*>{scroller_, scroller_->viewport()}}) {
        source->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            source, &QWidget::customContextMenuRequested, source,
            [on = surface, backgroundMenu](const QPoint& at) { backgroundMenu->popup(on->mapToGlobal(at)); });
    }
    layout->addWidget(scroller_);
    Arrange();
    window_->move(definition_.outer.topLeft());
    ownPlace_ = definition_.outer.topLeft();
    fittedPlace_ = ownPlace_;
    zoomedTo_ = Zoom::Program().Percent();
    Place();
}

namespace {

// How far a shown window's client area stands in from its frame's corner;
// none while no window on screen has a frame.
QPoint FrameOffsetOnScreen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<FormWindow*>(window) && window->isVisible() && window->frameGeometry() != window->geometry())
            return window->geometry().topLeft() - window->frameGeometry().topLeft();
    return {};
}

} // namespace

QMargins TForm::KnownFrame() const
{
    const QWindow* native = window_->windowHandle();
    return native && window_->isVisible() ? native->frameMargins() : QMargins();
}

QPoint TForm::FrameCorner() const
{
    // A window whose frame is known is read by its client area and that
    // frame: the toolkit's own frame position lags behind right after the
    // first show, and read then it is the client area's.
    const QMargins frame = KnownFrame();
    return frame.isNull() ? window_->pos() : window_->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void TForm::Place()
{
    // A window keeps its place and zoomed size while they fit the screen's
    // available area (a projector's 1024 x 768, say); otherwise it is moved
    // in, or made as large as the area with its client area scrolling. Placed
    // before the native window exists, the position is the frame's.
    if (const QPoint seenAt = FrameCorner(); seenAt != fittedPlace_)
        ownPlace_ = seenAt;
    const Zoom& zoom = Zoom::Program();
    const QSize client(definition_.outer.width() - kFrameWidth, definition_.outer.height() - kFrameHeight);
    const QRect outer =
        FitIntoArea(QRect(ownPlace_, zoom.Scaled(QRect(QPoint(), client)).size() + QSize(kFrameWidth, kFrameHeight)),
                    AvailableAreaAt(ownPlace_));
    const QSize clientSize(outer.width() - kFrameWidth, outer.height() - kFrameHeight);
    // A window whose frame is known is placed by its client area too, for
    // the same reason.
    if (const QMargins frame = KnownFrame(); !frame.isNull()) {
        window_->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), clientSize));
    } else {
        // A native window that does not know its frame (made, but not shown
        // since; or just back from full screen, before the window manager
        // gives the frame back around it) places its client area, not its
        // frame: it goes inside a frame like its own before full screen, else
        // like those of the windows on screen (none where it is the only one).
        window_->resize(clientSize);
        QPoint frameOffset;
        if (window_->windowHandle() && (!window_->ShownBefore() || window_->isVisible())) {
            frameOffset = window_->FrameOffsetBeforeFullScreen();
            if (frameOffset.isNull())
                frameOffset = FrameOffsetOnScreen();
        }
        window_->move(outer.topLeft() + frameOffset);
    }
    fittedPlace_ = outer.topLeft();
    placedFor_ = Zoom::Program().Percent();
}

void TForm::PlaceUnlessHeld()
{
    if (!(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)))
        Place();
}

void TForm::FollowZoom()
{
    const Zoom& zoom = Zoom::Program();
    if (!window_ || zoomedTo_ == zoom.Percent())
        return;
    // The client area keeps showing the same part of the layout.
    const qreal growth = zoom.Percent() / qreal(zoomedTo_);
    const QPoint scrolled(scroller_->horizontalScrollBar()->value(), scroller_->verticalScrollBar()->value());
    window_->setFont(zoom.Scaled(definition_.font));
    for (QMenuBar* bar : window_->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        bar->setFixedHeight(zoom.Scaled(kMenuBarHeight));
    for (const auto& component : components_)
        if (auto* control = dynamic_cast<TControl*>(component.get()))
            control->FollowZoom();
    zoomedTo_ = zoom.Percent();
    for (const auto& follow : afterZoom_)
        follow();
    scroller_->FitContents();
    // Full screen and maximised windows keep filling the screen; a minimised
    // one is sized once it is restored.
    PlaceUnlessHeld();
    scroller_->horizontalScrollBar()->setValue(qRound(scrolled.x() * growth));
    scroller_->verticalScrollBar()->setValue(qRound(scrolled.y() * growth));
}

// Pictures and labels lie beneath every windowed control, pictures among
// themselves in stored order; the keyboard walks the stored tab order.
void TForm::Arrange()
{
    std::vector<TControl*> graphics;
    std::vector<TControl*> focusable;
    for (const auto& component : components_) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (!control)
            continue;
        if (dynamic_cast<TImage*>(control) || dynamic_cast<TLabel*>(control))
            graphics.push_back(control);
        else
            focusable.push_back(control);
    }
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        (*it)->widget_->lower();
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](TControl* a, TControl* b) { return a->tabOrder_ < b->tabOrder_; });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget_, focusable[i]->widget_);
    // The first control in tab order has the focus when the window opens.
    if (!focusable.empty())
        focusable.front()->widget_->setFocus();
    scroller_->FitContents();
}

std::string TForm::Caption() const { return S(Window()->windowTitle()); }

int TForm::Left() const { return Window()->x(); }
int TForm::Top() const { return Window()->y(); }
int TForm::Width() const { return Window()->width() + kFrameWidth; }
int TForm::Height() const { return Window()->height() + kFrameHeight; }
int TForm::ClientWidth() const { return Scroller()->viewport()->width(); }
int TForm::ClientHeight() const { return Scroller()->viewport()->height(); }

bool TForm::Visible() const { return window_ && window_->isVisible(); }

void TForm::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    if (Visible()) {
        // A minimised window still counts as shown, but the pupil cannot see
        // it, and without a task bar cannot bring it back: restore it.
        if (window_->isMinimized()) {
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
            window_->activateWindow();
        }
        return;
    }
    Realize();
    FollowZoom();
    // A window minimised before it was hidden comes back where the pupil
    // can see it.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->activateWindow();
    if (inViewOnShow_ && !inViewOnShow_.control->widget_->isHidden())
        ShowInView(*inViewOnShow_.control, inViewOnShow_.alongside);
    inViewOnShow_ = {};
}

void TForm::ShowInView(const TControl& control, const TControl* alongside)
{
    // A hidden window does not know its client area's size yet, or not for
    // the zoom level it will show at: it scrolls once shown.
    if (!Visible()) {
        inViewOnShow_ = {&control, alongside};
        return;
    }
    scroller_->ShowInView(control.widget_->geometry(), Longer::ShowStart,
                          alongside ? alongside->widget_->geometry() : QRect());
}

void TForm::BringToFront()
{
    Show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

void TForm::Hide()
{
    if (window_)
        window_->hide();
}

void TForm::Close()
{
    if (window_)
        window_->close();
}

TObject* TForm::FindComponent(const std::string& name) const
{
    const auto& byName = Read().byName_;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<TObject*> TForm::Components() const
{
    std::vector<TObject*> all;
    for (const auto& component : Read().components_)
        all.push_back(component.get());
    return all;
}

void TForm::Loaded()
{
    eventsWanted_ = true;
    if (read_)
        BindEvents();
}

void TForm::BindEvents()
{
    for (const PendingEvent& event : pending_) {
        const auto handler = handlers_.find(event.handler);
        if (handler == handlers_.end())
            throw FormError(Name() + ": " + event.control + ": the handler " + event.handler + " does not exist");
        *event.slot = handler->second;
    }
    pending_.clear();
}

void TForm::AfterZoom(std::function<void()> follow) { afterZoom_.push_back(std::move(follow)); }

QObject* TForm::Features() const
{
    if (!features_)
        features_ = std::make_unique<QObject>();
    return features_.get();
}

QWidget* TForm::Window() const
{
    const_cast<TForm*>(this)->Realize();
    return window_.get();
}

QWidget* TForm::Client() const
{
    const_cast<TForm*>(this)->Realize();
    return client_;
}

ClientArea* TForm::Scroller() const
{
    const_cast<TForm*>(this)->Realize();
    return scroller_;
}
