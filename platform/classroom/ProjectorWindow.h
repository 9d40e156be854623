#pragma once

#include "ProjectorContent.h"

#include <QKeySequence>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;

// A window's content alone on the whole screen, as a presentation shows a
// page: large, laid out for the screen, with keys to turn its parts.
//
//   Esc, F11             back to the window, as it was
//   Alt+Right, Alt+Left  the next or previous part (also the mouse's forward
//                        and back buttons)
//   Alt+Home             back to the main window's choices
//   Ctrl+Plus, Ctrl+Minus, Ctrl+0, Ctrl+wheel
//                        larger, smaller, the default size: the view's own
//                        level, which the windows do not follow
//
// A slim bar at the top names the part shown and lists the parts; it shows
// while the mouse moves and hides again, as in a presentation. A right click
// offers the bar's choices in a menu.
class ProjectorWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr std::array<int, 9> kLevels = {50, 75, 100, 125, 150, 175, 200, 250, 300};

    // Shows content (which it takes) on the whole screen that holds `over`,
    // the window it projects. partsName names the bar's list of parts.
    ProjectorWindow(ProjectorContent* content, const QString& title, const QString& partsName, QWidget* over);
    ~ProjectorWindow() override;

    // Called once the view has closed: the projected window is in front again.
    std::function<void()> onLeave;
    // Called once the view has closed at the teacher's wish to choose again
    // from the main window.
    std::function<void()> onHome;

    // The body text's height at the default level on a screen of this size:
    // read from the back row of a classroom.
    static int TextPixelsFor(const QSize& screen);

    ProjectorContent* Content() const { return content_; }
    int Percent() const { return percent_; }
    // Steps the view's own level; false where there is no further step.
    bool StepLevel(int steps);
    void ResetLevel();
    // The next (+1) or previous (-1) part, where there is one.
    void Turn(int by);
    // Closes the view, then calls onLeave (and onHome, if asked).
    void Leave(bool home = false);

    QWidget* Bar() const;

    // A further choice of the right click's menu, with its key.
    void AddChoice(const QString& text, const QKeySequence& key, std::function<void()> act);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ApplyLevel();
    void ShowBar();
    void NameShownPart();
    bool Handles(QObject* watched) const;

    ProjectorContent* content_;
    QString title_;
    QWidget* bar_;
    QLabel* shownPart_;
    QMenu* parts_;
    QMenu* choices_;
    QTimer* barHides_;
    // The further choices' keys and what they do.
    std::vector<std::pair<QKeySequence, std::function<void()>>> choiceKeys_;
    int percent_ = 100;
    bool leaving_ = false;
};
