#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
struct ProgramOptions;
class TForm;
class TRadioGroup;

// A test the program can put on paper, as its unit offers it.
struct OfferedTest {
    std::string name;
    std::string title;
    std::function<std::vector<TRadioGroup*>()> questions;
    std::vector<int> key;
};
std::vector<OfferedTest>& OfferedTests();

// A lesson window and the number of its lesson of this name, as its list of
// topics or its caption names it; no window where none has it.
struct FoundLesson {
    TForm* window = nullptr;
    int lesson = -1;
};
FoundLesson FindLesson(const QString& name);

// A paper ready to draw: its title and subject, as a PDF's metadata names
// them, and how it is drawn.
struct PaperJob {
    QString title;
    QString subject;
    std::function<bool(QPagedPaintDevice&)> draw;
};
PaperJob LessonPaper(TForm& window, int lesson);
PaperJob TestPaper(const OfferedTest& test);
PaperJob ReviewPaper(const OfferedTest& test);
// The paper of a window: its lesson shown, its test with the key, or, once
// the test shows its review, the pupil's review; none for a window without
// either.
std::optional<PaperJob> PaperOf(TForm& window);

// Writes the PDF the command line asks for (--export-pdf with --lesson or
// --test) and says so in one line; returns the exit status: 2 for a lesson or
// test that does not exist, 1 for a file that cannot be written.
int ExportFromCommandLine(const ProgramOptions& options);
