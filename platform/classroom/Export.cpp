/*
 * Makes a lesson or a test into a PaperJob and lets the command line write one as a PDF. Making a
 * job draws nothing: its draw function runs later, when it is handed a paged device, so whatever
 * it refers to must still be there then. Lessons are found by going through the application's
 * forms, tests by going through the shared list OfferedTests returns. PaperOf chooses the job from
 * a window, ExportFromCommandLine from a name, and the latter hands the job's draw to WritePdf.
 */
#include "Export.h"

#include "LessonDocument.h"
#include "Paper.h"
#include "Review.h"
#include "platform/forms/Application.h"
#include "platform/forms/PlainText.h"
#include "platform/forms/ProgramOptions.h"
#include "platform/forms/TRadioGroup.h"

#include <algorithm>
#include <iostream>

// The list is made on the first call, so it exists even for a unit that adds its test while the
// program's static objects are still being set up. Callers share the one list by reference.
std::vector<OfferedTest>& OfferedTests()
{
    static std::vector<OfferedTest> tests;
    return tests;
}

FoundLesson FindLesson(const QString& name)
{
    for (int i = 0; Application && i < Application->FormCount(); ++i) {
        TForm* form = Application->Forms(i);
        const Lessons lessons(*form);
        if (!lessons.Any())
            continue;
        // Blanks are trimmed and collapsed in the name asked for, not in the lessons' names, and
        // the match is exact, letter case included. The first form that has the name wins.
        const int index = lessons.Names().indexOf(name.simplified());
        if (index >= 0)
            return {form, index};
    }
    return {};
}

PaperJob LessonPaper(TForm& window, int lesson)
{
    // The window is held by reference, so it must outlive the job. An index out of range gives an
    // empty title here, and DrawLesson refuses it later.
    return {Lessons(window).Names().value(lesson), QStringLiteral("Урок по математика: %1").arg(Q(window.Caption())),
            [&window, lesson](QPagedPaintDevice& device) { return DrawLesson(window, lesson, device); }};
}

PaperJob TestPaper(const OfferedTest& test)
{
    // The test is copied into the job, which then no longer depends on the list; its questions are
    // asked for anew each time the job is drawn.
    return {Q(test.title), QStringLiteral("Тест по математика с ключ и решения"), [test](QPagedPaintDevice& device) {
                return DrawTestPaper({Q(test.title), test.questions(), test.key}, device);
            }};
}

PaperJob ReviewPaper(const OfferedTest& test)
{
    return {Q(test.title) + QStringLiteral(": преглед"), QStringLiteral("Отговорите, оценката и решенията на ученик"),
            [test](QPagedPaintDevice& device) {
                return DrawReview({Q(test.title), test.questions(), test.key}, device);
            }};
}

std::optional<PaperJob> PaperOf(TForm& window)
{
    if (const Lessons lessons(window); lessons.Any())
        return LessonPaper(window, lessons.Shown());
    // Lessons go first, so a window that has them is not looked for here. Each test's questions
    // are asked for until one has its first question on this window.
    for (const OfferedTest& test : OfferedTests()) {
        const std::vector<TRadioGroup*> questions = test.questions();
        if (!questions.empty() && questions.front()->Form() == &window)
            return Reviewed(*questions.front()) ? ReviewPaper(test) : TestPaper(test);
    }
    return std::nullopt;
}

namespace {

// Every lesson's name, for the message that names a lesson that is not there.
QStringList EveryLesson()
{
    QStringList names;
    for (int i = 0; Application && i < Application->FormCount(); ++i)
        if (const Lessons lessons(*Application->Forms(i)); lessons.Any())
            names << lessons.Names();
    return names;
}

int Refuse(const QString& why)
{
    std::cerr << "matematika: " << why.toStdString() << std::endl;
    return 2;
}

} // namespace

int ExportFromCommandLine(const ProgramOptions& options)
{
    PaperJob paper;
    // A lesson name takes precedence: with both given, the test is ignored.
    if (!options.lesson.isEmpty()) {
        const FoundLesson found = FindLesson(options.lesson);
        if (!found.window)
            return Refuse(QStringLiteral("no lesson is named \"%1\"; the lessons are: %2")
                              .arg(options.lesson, EveryLesson().join(QStringLiteral(", "))));
        paper = LessonPaper(*found.window, found.lesson);
    } else {
        const std::vector<OfferedTest>& tests = OfferedTests();
        const auto test = std::find_if(tests.begin(), tests.end(), [&options](const OfferedTest& offered) {
            return Q(offered.name) == options.test;
        });
        if (test == tests.end()) {
            QStringList names;
            for (const OfferedTest& offered : tests)
                names << Q(offered.name);
            return Refuse(QStringLiteral("no test is named \"%1\"; the tests are: %2")
                              .arg(options.test, names.join(QStringLiteral(", "))));
        }
        paper = TestPaper(*test);
    }
    QString error;
    if (!WritePdf(options.exportPdf, paper.title, paper.subject, paper.draw, &error)) {
        std::cerr << "matematika: cannot write " << options.exportPdf.toStdString() << ": " << error.toStdString()
                  << std::endl;
        return 1;
    }
    std::cout << "matematika: wrote " << options.exportPdf.toStdString() << " (" << paper.title.toStdString() << ")"
              << std::endl;
    return 0;
}
