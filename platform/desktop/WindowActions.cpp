/*
 * Gives FormWindow windows their zoom and full-screen commands, and the registered features, from
 * keys, the wheel and menus. An event filter on the application object sees input before the
 * widgets do, turns it into a command or a feature, and stops what it has handled. Menu items lead
 * to the same Perform and act calls, and show their keys without listening for them. Keys and
 * menus read one list of features, shared by the whole program.
 */
#include "WindowActions.h"

#include "FormWindow.h"
#include "Zoom.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

#include <vector>

namespace {

enum class Command { None, ZoomIn, ZoomOut, NormalSize, FullScreen, LeaveFullScreen };

Command CommandOf(const QKeyEvent& key, const QWidget& window)
{
    // Keypad keys carry a modifier of their own; with it dropped, Ctrl and the keypad's plus zoom
    // like Ctrl and the main one.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // AltGr can arrive as Ctrl+Alt, so a combination with Alt or Meta is not taken for a zoom key.
    const bool control = (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    if (control) {
        switch (key.key()) {
        case Qt::Key_Plus:
        // The plus sign often sits on the equals key with Shift, so Ctrl and that key zoom in with
        // or without Shift.
        case Qt::Key_Equal:
            return Command::ZoomIn;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return Command::ZoomOut;
        case Qt::Key_0:
            return Command::NormalSize;
        default:
            return Command::None;
        }
    }
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F11)
        return Command::FullScreen;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Escape && window.isFullScreen())
        return Command::LeaveFullScreen;
    return Command::None;
}

void Perform(Command command, FormWindow* window)
{
    Zoom& zoom = Zoom::Program();
    switch (command) {
    case Command::ZoomIn:
        zoom.StepIn();
        break;
    case Command::ZoomOut:
        zoom.StepOut();
        break;
    case Command::NormalSize:
        zoom.Reset();
        break;
    case Command::FullScreen:
    case Command::LeaveFullScreen:
        window->ToggleFullScreen();
        break;
    case Command::None:
        break;
    }
}

std::vector<WindowFeature>& Features()
{
    // Built on first use, so registration works even from another file's static initialiser.
    static std::vector<WindowFeature> features;
    return features;
}

// The feature this key asks for in this window, if any.
const WindowFeature* FeatureOf(const QKeyEvent& key, QWidget* window)
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    // Features are tried in the order they were added, and one not offered here lets a later one
    // with the same key have it.
    for (const WindowFeature& feature : Features())
        if (feature.key == pressed && feature.offered(window))
            return &feature;
    return nullptr;
}

// The program's window a widget stands in; null for pop-up menus, dialogs and
// anything else that is not one of our windows.
FormWindow* ProgramWindowOf(QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    return qobject_cast<FormWindow*>(static_cast<QWidget*>(object)->window());
}

class WindowKeys : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease &&
            type != QEvent::Wheel)
            return false;
        FormWindow* window = ProgramWindowOf(watched);
        if (!window)
            return false;
        if (type == QEvent::Wheel) {
            // Ctrl+wheel zooms every window; a pane would zoom only itself.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier))
                return false;
            // A step is 120 units: three turns of 50 make 150, which zooms once and leaves 30 for
            // the next turn.
            wheelTurn_ += wheel->angleDelta().y();
            for (; wheelTurn_ >= QWheelEvent::DefaultDeltasPerStep; wheelTurn_ -= QWheelEvent::DefaultDeltasPerStep)
                Perform(Command::ZoomIn, window);
            for (; wheelTurn_ <= -QWheelEvent::DefaultDeltasPerStep; wheelTurn_ += QWheelEvent::DefaultDeltasPerStep)
                Perform(Command::ZoomOut, window);
            return true;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Command command = CommandOf(*key, *window);
        if (command == Command::None) {
            const WindowFeature* feature = FeatureOf(*key, window);
            if (feature && type == QEvent::KeyPress)
                feature->act(window);
            return feature != nullptr;
        }
        // Qt sends an override query, a press and a release for one stroke; all three stop here,
        // but only the press acts.
        if (type == QEvent::KeyPress)
            Perform(command, window);
        return true;
    }

  private:
    // A fine-grained wheel's turn, until it adds up to a step.
    int wheelTurn_ = 0;
};

QAction* AddItem(QMenu* menu, const QString& text, const QKeySequence& key, Command command, FormWindow* window)
{
    // With the window as context, the connection goes if the window is destroyed before the item
    // is chosen.
    QAction* action = menu->addAction(text, window, [command, window] { Perform(command, window); });
    action->setShortcut(key);
    // The key is shown here and handled by the window keys, never twice.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

void InstallWindowKeys()
{
    // A second call finds the first filter among the application's children and adds none, so a
    // key is not acted on twice.
    if (qApp && !qApp->findChild<WindowKeys*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new WindowKeys(qApp));
}

void AddWindowActions(QMenu* menu, QWidget* widget)
{
    auto* window = qobject_cast<FormWindow*>(widget);
    if (!window)
        return;
    const Zoom& zoom = Zoom::Program();
    // A menu is a window of its own: it reads at the zoom level only when
    // given its window's font.
    menu->setFont(window->font());
    menu->addSeparator();
    AddItem(menu, QStringLiteral("Увеличи"), QKeySequence(Qt::CTRL | Qt::Key_Plus), Command::ZoomIn, window)
        ->setEnabled(zoom.Percent() < Zoom::kSteps.back());
    AddItem(menu, QStringLiteral("Намали"), QKeySequence(Qt::CTRL | Qt::Key_Minus), Command::ZoomOut, window)
        ->setEnabled(zoom.Percent() > Zoom::kSteps.front());
    AddItem(menu, QStringLiteral("Нормален размер"), QKeySequence(Qt::CTRL | Qt::Key_0), Command::NormalSize, window)
        ->setEnabled(zoom.Percent() != Zoom::kSteps.front());
    QAction* fullScreen =
        AddItem(menu, QStringLiteral("Цял екран"), QKeySequence(Qt::Key_F11), Command::FullScreen, window);
    fullScreen->setCheckable(true);
    fullScreen->setChecked(window->isFullScreen());
    for (const WindowFeature& feature : Features()) {
        if (!feature.offered(window))
            continue;
        // The function is copied, so the item still works if the list changes while the menu is
        // open.
        QAction* action = menu->addAction(feature.text, window, [act = feature.act, window] { act(window); });
        action->setShortcut(feature.key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}

void AddWindowFeature(WindowFeature feature)
{
    std::vector<WindowFeature>& features = Features();
    // The text identifies a feature: adding one with a known text replaces the old one and moves
    // it to the end, in the menu too.
    std::erase_if(features, [&feature](const WindowFeature& known) { return known.text == feature.text; });
    features.push_back(std::move(feature));
}

void ShowWithWindowActions(QMenu* menu, QWidget* control, const QPoint& at)
{
    AddWindowActions(menu, control->window());
    // popup returns at once, so the menu deletes itself on closing; it must come from the heap and
    // not be used after that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

#include "WindowActions.moc"
