#include "ZoomBadge.h"

#include "FormWindow.h"
#include "Zoom.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kShownMilliseconds = 1200;
const char* const kBadgeName = "zoomBadge";

// The window the level was changed in: the active one of ours, else the
// last of ours on screen.
FormWindow* WindowInFront()
{
    if (auto* active = qobject_cast<FormWindow*>(QApplication::activeWindow()))
        return active;
    FormWindow* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWindow*>(window); form && form->isVisible())
            shown = form;
    return shown;
}

QLabel* BadgeFor(QWidget* window)
{
    if (auto* badge = window->findChild<QLabel*>(QLatin1String(kBadgeName), Qt::FindDirectChildrenOnly))
        return badge;
    // A window of its own over the form, like a tool tip: it takes no focus
    // and stays out of the form's controls and of what a screen reader walks.
    auto* badge = new QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint);
    badge->setObjectName(QLatin1String(kBadgeName));
    badge->setTextFormat(Qt::PlainText);
    badge->setAlignment(Qt::AlignCenter);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setAutoFillBackground(true);
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, Qt::white);
    badge->setPalette(palette);
    auto* timer = new QTimer(badge);
    timer->setObjectName(QLatin1String("hide"));
    timer->setSingleShot(true);
    timer->setInterval(kShownMilliseconds);
    QObject::connect(timer, &QTimer::timeout, badge, &QWidget::hide);
    return badge;
}

void ShowLevel()
{
    if (FormWindow* window = WindowInFront())
        ShowLevelBadge(window, Zoom::Program().Percent());
}

} // namespace

void InstallZoomBadge()
{
    static const bool installed =
        (QObject::connect(&Zoom::Program(), &Zoom::Changed, &Zoom::Program(), ShowLevel), true);
    (void)installed;
}

QWidget* ZoomBadgeOf(QWidget* window)
{
    return window->findChild<QLabel*>(QLatin1String(kBadgeName), Qt::FindDirectChildrenOnly);
}

void ShowLevelBadge(QWidget* window, int percent)
{
    QLabel* badge = BadgeFor(window);
    const QString level = QStringLiteral("%1 %").arg(percent);
    badge->setText(level);
    badge->setAccessibleName(QStringLiteral("Мащаб ") + level);
    // Twice the window's text, at least as large as the program's own text
    // at 200 %, so that the back row reads it too.
    QFont font = window->font();
    font.setPixelSize(std::max(22, 2 * std::max(font.pixelSize(), 11)));
    font.setBold(true);
    badge->setFont(font);
    badge->findChild<QTimer*>(QLatin1String("hide"))->start();
    // Placed once the window has taken its size for the level.
    QTimer::singleShot(0, badge, [badge, window] {
        const QSize size = badge->sizeHint() + QSize(badge->font().pixelSize(), badge->font().pixelSize() / 2);
        badge->setGeometry(QRect(
            window->mapToGlobal(QPoint((window->width() - size.width()) / 2, (window->height() - size.height()) / 3)),
            size));
        badge->raise();
        badge->show();
        // Clicks pass through it to the window beneath. Under X11 the flag
        // takes only when it changes on a shown window: given at its making,
        // or kept from an earlier showing, it is not applied.
        badge->windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
        badge->windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
    });
}
