/*
 * Opens a projector view of a form, choosing the page source by asking LessonPages first and
 * QuestionPages second. A form neither accepts yields null, which callers must expect.
 */
#include "Projection.h"

#include "Application.h"
#include "LessonPages.h"
#include "PlainText.h"
#include "QuestionPages.h"
#include "TForm.h"
#include "platform/desktop/ProjectorWindow.h"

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
    // Application and its main form are looked up when the callback runs, not when the view is
    // made, so either may be null by then.
    view->onHome = [] {
        if (Application && Application->MainForm())
            Application->MainForm()->BringToFront();
    };
    return view;
}
