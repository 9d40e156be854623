#include "Projection.h"

#include "Export.h"
#include "LessonPages.h"
#include "PaperChoice.h"
#include "ProjectorWindow.h"
#include "QuestionPages.h"
#include "platform/forms/Application.h"
#include "platform/forms/PlainText.h"
#include "platform/forms/TForm.h"

#include <QPointer>

namespace {

// Holds a window's projector view among the window's features: a view still
// open when the program ends goes with its window.
class ProjectorHolder : public QObject {
  public:
    ProjectorHolder(ProjectorWindow* view, const TForm& form) : QObject(form.Features()), view_(view) {}
    ~ProjectorHolder() override { delete view_.data(); }

    ProjectorWindow* View() const { return view_.data(); }

  private:
    QPointer<ProjectorWindow> view_;
};

} // namespace

ProjectorWindow* Project(TForm& form)
{
    ProjectorContent* content = nullptr;
    QString parts;
    if (LessonPages::Projects(form)) {
        content = new LessonPages(form);
        parts = QStringLiteral("Теми");
    } else if (QuestionPages::Projects(form)) {
        content = new QuestionPages(form);
        parts = QStringLiteral("Въпроси");
    } else {
        return nullptr;
    }
    auto* view = new ProjectorWindow(content, Q(form.Caption()), parts, form.Window());
    view->onLeave = [window = form.Window()] {
        window->raise();
        window->activateWindow();
    };
    view->onHome = [] {
        if (Application && Application->MainForm())
            Application->MainForm()->BringToFront();
    };
    // What the view shows goes on paper from it too.
    if (PaperOf(form))
        view->AddChoice(QStringLiteral("Печат или PDF…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        [&form, view] { OfferPaper(form, view); });
    // The holder goes with the view, when the view closes first.
    auto* holder = new ProjectorHolder(view, form);
    QObject::connect(view, &QObject::destroyed, holder, &QObject::deleteLater);
    return view;
}

ProjectorWindow* ProjectorOf(const TForm& form)
{
    for (QObject* child : form.Features()->children())
        if (auto* holder = dynamic_cast<ProjectorHolder*>(child); holder && holder->View())
            return holder->View();
    return nullptr;
}
