/*
 * Shows one window's content over a whole screen, with a bar that appears when the mouse moves and
 * hides after a pause. An event filter on the application turns keys, wheel and mouse buttons into
 * a few actions: turn a part, step the zoom level, open the menu or leave. The content holds which
 * part is shown and signals changes back, from which the bar takes its text. Text sizes come from
 * the screen's size; the zoom level scales the content's text but not the bar's. Leaving hides the
 * view, runs the callbacks set by its creator and closes it, which also deletes it.
 */
#include "ProjectorWindow.h"

#include "platform/desktop/ZoomBadge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// How long the bar stays after the mouse stops.
constexpr int kBarShownMilliseconds = 2500;
// The bar's text against the body text's.
constexpr qreal kBarTextShare = 0.7;

// Without focus of its own, a clicked button leaves the keyboard with the content.
QToolButton* BarButton(const QString& text, const QString& tip, QWidget* bar)
{
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Takes over `content` by becoming its parent. `over` just picks the screen and may be null: the
// view is a parentless window, deleted on closing or by its holder in Projection.cpp.
ProjectorWindow::ProjectorWindow(ProjectorContent* content, const QString& title, const QString& partsName,
                                 QWidget* over)
    : QWidget(nullptr, Qt::Window), content_(content), title_(title), bar_(new QWidget(this)),
      shownPart_(new QLabel(bar_)), parts_(new QMenu(partsName, this)), choices_(new QMenu(this)),
      barHides_(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 — цял екран").arg(title));
    setAccessibleName(title);
    content_->setParent(this);
    // setParent hides a widget, so the content has to be shown again.
    content_->show();
    setFocusProxy(content_);

    bar_->setAutoFillBackground(true);
    QPalette palette = bar_->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    bar_->setPalette(palette);
    auto* row = new QHBoxLayout(bar_);
    QToolButton* previous = BarButton(QStringLiteral("◀"), QStringLiteral("Назад (Alt+←)"), bar_);
    QToolButton* list = BarButton(partsName, partsName, bar_);
    QToolButton* next = BarButton(QStringLiteral("▶"), QStringLiteral("Напред (Alt+→)"), bar_);
    QToolButton* home = BarButton(QStringLiteral("Начало"), QStringLiteral("Към началния прозорец (Alt+Home)"), bar_);
    QToolButton* leave = BarButton(QStringLiteral("✕"), QStringLiteral("Изход от цял екран (Esc)"), bar_);
    shownPart_->setTextFormat(Qt::PlainText);
    list->setMenu(parts_);
    list->setPopupMode(QToolButton::InstantPopup);
    for (QWidget* item : {static_cast<QWidget*>(previous), static_cast<QWidget*>(list), static_cast<QWidget*>(next)})
        row->addWidget(item);
    row->addWidget(shownPart_, 1);
    row->addWidget(home);
    row->addWidget(leave);
    // A page alone has nothing to turn.
    const bool turns = content_->Parts().size() > 1;
    for (QToolButton* turning : {previous, list, next})
        turning->setVisible(turns);
    // The right click's menu: the bar's choices, with their keys.
    if (turns) {
        // The text after the tab is only displayed in the menu's shortcut column; the keys
        // themselves are handled in eventFilter.
        choices_->addAction(QStringLiteral("Назад\tAlt+←"), this, [this] { Turn(-1); });
        choices_->addAction(QStringLiteral("Напред\tAlt+→"), this, [this] { Turn(+1); });
        choices_->addMenu(parts_);
        choices_->addSeparator();
    }
    choices_->addAction(QStringLiteral("Към началния прозорец\tAlt+Home"), this, [this] { Leave(true); });
    choices_->addAction(QStringLiteral("Изход от цял екран\tEsc"), this, [this] { Leave(); });
    connect(previous, &QToolButton::clicked, this, [this] { Turn(-1); });
    connect(next, &QToolButton::clicked, this, [this] { Turn(+1); });
    connect(home, &QToolButton::clicked, this, [this] { Leave(true); });
    connect(leave, &QToolButton::clicked, this, [this] { Leave(); });
    // Filled anew at each opening, so that the names and the check mark follow the content's
    // present state. Without the clear, entries would pile up.
    connect(parts_, &QMenu::aboutToShow, this, [this] {
        parts_->clear();
        const QStringList parts = content_->Parts();
        for (int i = 0; i < parts.size(); ++i) {
            QAction* part = parts_->addAction(parts[i], this, [this, i] { content_->ShowPart(i); });
            part->setCheckable(true);
            part->setChecked(i == content_->Part());
        }
    });
    connect(content_, &ProjectorContent::PartChanged, this, &ProjectorWindow::NameShownPart);
    bar_->hide();
    barHides_->setSingleShot(true);
    barHides_->setInterval(kBarShownMilliseconds);
    // While the mouse rests on the bar or the list of parts is open, the timer starts over instead
    // of hiding the bar under the user's hand.
    connect(barHides_, &QTimer::timeout, this, [this] {
        if (bar_->underMouse() || parts_->isVisible())
            barHides_->start();
        else
            bar_->hide();
    });

    // On the application, the filter sees events before the content's child widgets do, but also
    // those of other windows, which Handles sorts out.
    qApp->installEventFilter(this);
    ApplyLevel();
    NameShownPart();
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    activateWindow();
    content_->setFocus();
}

// Needed for a view deleted without passing through Leave; after Leave, removing the filter a
// second time does nothing.
ProjectorWindow::~ProjectorWindow() { qApp->removeEventFilter(this); }

int ProjectorWindow::TextPixelsFor(const QSize& screen)
{
    // A line of about forty characters' height across, thirty lines down:
    // 26 pixels on a projector's 1024 x 768, 36 on full HD.
    const int pixels = static_cast<int>(std::lround(std::min(screen.width() / 40.0, screen.height() / 30.0)));
    // Small screens stop at 24: 800 x 600 would give 20.
    return std::max(24, pixels);
}

// Moves along kLevels and returns false at either end, with the level kept and no badge shown. The
// index is signed, so a step below the first level gives -1 rather than a huge number.
bool ProjectorWindow::StepLevel(int steps)
{
    const auto here = std::find(kLevels.begin(), kLevels.end(), percent_);
    const auto index = (here - kLevels.begin()) + steps;
    if (index < 0 || index >= static_cast<long>(kLevels.size()))
        return false;
    percent_ = kLevels[static_cast<size_t>(index)];
    ApplyLevel();
    ShowLevelBadge(this, percent_);
    return true;
}

void ProjectorWindow::ResetLevel()
{
    if (percent_ == 100)
        return;
    percent_ = 100;
    ApplyLevel();
    ShowLevelBadge(this, percent_);
}

void ProjectorWindow::ApplyLevel()
{
    const QScreen* shown = screen();
    const QSize size = shown ? shown->geometry().size() : this->size();
    const int text = std::max(1, TextPixelsFor(size) * percent_ / 100);
    content_->SetTextPixels(text);
    QFont barFont = font();
    // Left out of the zoom: on full HD the bar's text is 25 pixels (0.7 of 36, rounded) at every
    // level.
    barFont.setPixelSize(std::max(16, static_cast<int>(std::lround(TextPixelsFor(size) * kBarTextShare))));
    bar_->setFont(barFont);
    parts_->setFont(barFont);
    choices_->setFont(barFont);
    // OfferPaper takes its dialog's font from the window it stands over, so this size reaches that
    // dialog too.
    setFont(barFont);
}

// Steps past the first or last part are dropped here, so callers need not check.
void ProjectorWindow::Turn(int by)
{
    const int part = content_->Part() + by;
    if (part >= 0 && part < content_->Parts().size())
        content_->ShowPart(part);
}

void ProjectorWindow::Leave(bool home)
{
    if (leaving_)
        return;
    // Set before the callbacks, so that a call arriving while they run ends at the test above.
    leaving_ = true;
    qApp->removeEventFilter(this);
    hide();
    if (onLeave)
        onLeave();
    // The order matters: onLeave, as Projection.cpp sets it, raises the content's window, and
    // onHome then brings the main form in front of it.
    if (home && onHome)
        onHome();
    close();
}

QWidget* ProjectorWindow::Bar() const { return bar_; }

// With several parts the bar reads "title · part"; with one part, or an index outside the list,
// just the title. The constructor calls this directly to name the first part shown.
void ProjectorWindow::NameShownPart()
{
    const QStringList parts = content_->Parts();
    const int part = content_->Part();
    const QString named = part >= 0 && part < parts.size() && parts.size() > 1
                              ? QStringLiteral("%1 · %2").arg(title_, parts[part])
                              : title_;
    shownPart_->setText(named);
    setAccessibleDescription(named);
}

void ProjectorWindow::ShowBar()
{
    bar_->raise();
    bar_->show();
    // Restarts a running countdown, so each mouse move grants the full delay again.
    barHides_->start();
}

void ProjectorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    content_->setGeometry(rect());
    // The bar lies over the content instead of taking space from it, so showing it does not shift
    // the page.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

// Menus and dialogs opened over the view are windows of their own and fail this test, so Escape
// there closes them and not the view.
bool ProjectorWindow::Handles(QObject* watched) const
{
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
}

void ProjectorWindow::AddChoice(const QString& text, const QKeySequence& key, std::function<void()> act)
{
    choices_->addSeparator();
    // The menu gets a copy of `act` before the next line moves it into the list that eventFilter
    // searches. A key must be a single combination to match there.
    choices_->addAction(text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText), this, act);
    choiceKeys_.emplace_back(key, std::move(act));
}

bool ProjectorWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove && Handles(watched)) {
        ShowBar();
        return false;
    }
    if (type == QEvent::MouseButtonPress && Handles(watched)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::BackButton || press->button() == Qt::ForwardButton) {
            Turn(press->button() == Qt::ForwardButton ? +1 : -1);
            return true;
        }
        return false;
    }
    if (type == QEvent::ContextMenu && Handles(watched)) {
        choices_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (type == QEvent::Wheel && Handles(watched)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Plain and sideways scrolling go on to the content. With Ctrl, an event counts as one
        // step however far the wheel turned.
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return false;
        StepLevel(wheel->angleDelta().y() > 0 ? +1 : -1);
        return true;
    }
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !Handles(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Dropping the keypad flag lets Ctrl with the keypad's plus, minus or 0 match like the main
    // keys.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool press = type == QEvent::KeyPress;
    // Qt offers a key first as ShortcutOverride and then as KeyPress. Both are claimed, but the
    // action runs on the press alone; otherwise one stroke could turn two parts.
    const auto take = [press](const std::function<void()>& action) {
        if (press)
            action();
        return true;
    };
    if (modifiers == Qt::NoModifier && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F11))
        return take([this] { Leave(); });
    // Added choices are tried after Escape and F11 but before the Alt and Ctrl keys below, so an
    // added key wins over those.
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));
    for (const auto& [choiceKey, act] : choiceKeys_)
        if (choiceKey == pressed)
            return take(act);
    if (modifiers == Qt::AltModifier) {
        switch (key->key()) {
        case Qt::Key_Right:
            return take([this] { Turn(+1); });
        case Qt::Key_Left:
            return take([this] { Turn(-1); });
        case Qt::Key_Home:
            return take([this] { Leave(true); });
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_Plus:
        // Where plus shares a key with equals, Ctrl with that key unshifted arrives as Key_Equal.
        case Qt::Key_Equal:
            return take([this] { StepLevel(+1); });
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return take([this] { StepLevel(-1); });
        case Qt::Key_0:
            return take([this] { ResetLevel(); });
        default:
            return false;
        }
    }
    return false;
}
