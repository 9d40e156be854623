#pragma once

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class TForm;
class TRadioGroup;

// What the program puts on paper: a lesson, or a test for the class with the
// teacher's key. Each is drawn on any paged device: a PDF, or a printer.

// A test as the paper sets it: its questions in order and the position of
// each one's right option.
struct TestSheet {
    QString name;
    std::vector<TRadioGroup*> questions;
    std::vector<int> key;
};

// Lesson `lesson` of a lesson window (see Lessons), under its title.
bool DrawLesson(const TForm& window, int lesson, QPagedPaintDevice& device);
// The questions with their pictures and four options under a line for the
// pupil's name, then, from a page of its own, the key with the worked
// solutions.
bool DrawTestPaper(const TestSheet& test, QPagedPaintDevice& device);
// A graded test as its review shows it: how many answers are right, then each
// question with the pupil's option and the right one marked in words, the
// verdict, the worked solution and its lesson. False where the test does not
// show its review.
bool DrawReview(const TestSheet& test, QPagedPaintDevice& device);

// Writes a PDF drawn by `draw` to `file`, whole or not at all: a file that
// stood there is kept until the new one is complete. Its title and subject
// are in the document's metadata. False, with the reason, where it cannot.
bool WritePdf(const QString& file, const QString& title, const QString& subject,
              const std::function<bool(QPagedPaintDevice&)>& draw, QString* error);
