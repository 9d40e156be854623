/*
 * Draws the three kinds of paper, a lesson, a test with its key and a pupil's review, and writes
 * any of them to a PDF file. Each Draw function checks its input before it paints, opens a
 * PageSetter on the device, adds one document after another and returns what Finish reports. A
 * question is built as a document of its own and added whole, so that it moves to the next page in
 * one piece if it fits on one. WritePdf knows nothing of the contents: it prepares the file and
 * the writer, and runs the draw function it is given.
 */
#include "Paper.h"

#include "LessonDocument.h"
#include "PageSetter.h"
#include "ProjectedPicture.h"
#include "Review.h"
#include "ReviewBand.h"
#include "platform/forms/PlainText.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TMemo.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/PaneText.h"

#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

const QString kProgram = QStringLiteral("Математика");
// The options' letters, as a Bulgarian test paper names them.
const QStringList kLetters = {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г")};

QString Letter(int option)
{
    // There are four letters; beyond them options are numbered from 1, so the fifth, index 4, is
    // "5".
    return option >= 0 && option < kLetters.size() ? kLetters[option] : QString::number(option + 1);
}

// An option's words without the blanks and tabs that place it in its column.
QString OptionWords(const std::string& item) { return Q(item).simplified(); }

// A document for the page, in this font, wrapping as a pane wraps.
QTextDocument* NewDocument(const QFont& font, QObject* parent)
{
    auto* document = new QTextDocument(parent);
    document->setDocumentLayout(new FormulaLayout(document));
    document->setDefaultFont(font);
    document->setUndoRedoEnabled(false);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    return document;
}

QTextCharFormat Bold()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

// The picture a test window shows beside a question, if any.
const TImage* PictureOf(const TRadioGroup& question)
{
    // The first image whose question is this group's name is the one; the names are compared
    // within the question's own form.
    for (TObject* component : question.Form()->Components())
        if (auto* image = dynamic_cast<const TImage*>(component); image && image->Question() == question.Name())
            return image;
    return nullptr;
}

QTextCharFormat Colored(const QColor& color, bool bold)
{
    QTextCharFormat format;
    format.setForeground(color);
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

// A question's number and words, with its picture on a line of its own.
void AddQuestion(QTextCursor& cursor, size_t number, const TRadioGroup& question)
{
    // The bold format is given for the number alone. The words pass an empty format, as the cursor
    // would otherwise go on in bold.
    cursor.insertText(QStringLiteral("%1. ").arg(number), Bold());
    cursor.insertText(Q(question.Caption()).simplified(), QTextCharFormat());
    if (const TImage* picture = PictureOf(question)) {
        cursor.insertBlock();
        InsertObject(cursor, std::make_shared<ProjectedPicture>(*picture));
    }
}

// The worked solution and its lesson, after the cursor, each on lines of its own.
void AddSolution(QTextCursor& cursor, const TRadioGroup& question, const QFont& font)
{
    if (!question.HasSolution())
        return;
    // Owned by the document it is copied into, so it goes when the caller deletes that one.
    QTextDocument* solution = NewDocument(font, cursor.document());
    // The solution's text is split into pieces and filled in with its formulas and figures as
    // objects, then copied over as a fragment that keeps them.
    FillWithObjects(solution, SplitPaneText(question.Solution()).pieces, question.SolutionObjects());
    cursor.insertBlock();
    cursor.insertFragment(QTextDocumentFragment(solution));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Урок: ") + Q(question.Lesson()), QTextCharFormat());
}

} // namespace

bool DrawLesson(const TForm& window, int lesson, QPagedPaintDevice& device)
{
    const Lessons lessons(window);
    // This also refuses a window without panes, whose count is 0, so taking the first pane below
    // is valid.
    if (lesson < 0 || lesson >= lessons.Count())
        return false;
    const QFont face = lessons.Panes().front()->Editor()->font();
    const QString name = lessons.Names().value(lesson);
    const QString caption = Q(window.Caption());
    // The footer names window and topic, or the caption once where the lesson has no other name.
    // The same test keeps the caption from being printed twice above the title.
    const QString where = name == caption ? caption : caption + QStringLiteral(" · ") + name;
    PageSetter pages(device, kProgram + QStringLiteral(" · ") + where, face);
    if (!pages.Active())
        return false;
    if (name != caption)
        pages.Add(caption, pages.Font(PageSetter::kBodyPoints));
    pages.Add(name, pages.Font(18, true));
    pages.Space(1);
    // Made without an owner, so it is deleted by hand once its lines are on the page.
    QTextDocument* document = lessons.Document(lesson, pages.Body(), nullptr);
    pages.Add(*document);
    delete document;
    return pages.Finish();
}

bool DrawTestPaper(const TestSheet& test, QPagedPaintDevice& device)
{
    // The key is read by the question's index, so the two lists must be equally long. Returning
    // before the PageSetter exists leaves the device unpainted.
    if (test.questions.empty() || test.questions.size() != test.key.size())
        return false;
    const QFont face = test.questions.front()->Widget()->font();
    PageSetter pages(device, kProgram + QStringLiteral(" · ") + test.name, face);
    if (!pages.Active())
        return false;
    pages.Add(test.name, pages.Font(18, true));
    pages.Space(0.5);
    pages.Add(QStringLiteral("Име: ______________________________    Клас: ________    Дата: ____________"),
              pages.Body());
    pages.Space(1);
    pages.Add(QStringLiteral("Оградете буквата на верния отговор. Всеки въпрос има точно един верен отговор."),
              pages.Body());
    pages.Space(1);
    for (size_t i = 0; i < test.questions.size(); ++i) {
        const TRadioGroup& question = *test.questions[i];
        QTextDocument* document = NewDocument(pages.Body(), nullptr);
        QTextCursor cursor(document);
        AddQuestion(cursor, i + 1, question);
        const std::vector<std::string> items = question.Items();
        for (size_t option = 0; option < items.size(); ++option) {
            cursor.insertBlock();
            // Both values go in with one call, so a percent sign followed by a digit in an
            // option's words is not taken for a place to fill.
            cursor.insertText(
                QStringLiteral("    %1) %2").arg(Letter(static_cast<int>(option)), OptionWords(items[option])),
                QTextCharFormat());
        }
        // Kept whole: a question is not parted from its options unless it is taller than a page.
        pages.Add(*document, true);
        pages.Space(0.75);
        delete document;
    }

    // The key starts on a new page however much room is left, so the pages with the questions
    // carry no answers.
    pages.NewPage();
    pages.Add(QStringLiteral("Ключ с решенията: ") + test.name, pages.Font(16, true));
    pages.Space(1);
    for (size_t i = 0; i < test.questions.size(); ++i) {
        const TRadioGroup& question = *test.questions[i];
        const int right = test.key[i];
        const std::vector<std::string> items = question.Items();
        QTextDocument* document = NewDocument(pages.Body(), nullptr);
        QTextCursor cursor(document);
        // A key entry outside the options gives an empty answer; the number and the solution are
        // printed all the same.
        const QString answer = right >= 0 && right < static_cast<int>(items.size())
                                   ? QStringLiteral("%1) %2").arg(Letter(right), OptionWords(items[size_t(right)]))
                                   : QString();
        // The answer is filled in last, so nothing in its words is replaced afterwards.
        cursor.insertText(QStringLiteral("%1. %2").arg(i + 1).arg(answer), Bold());
        AddSolution(cursor, question, pages.Body());
        pages.Add(*document, true);
        pages.Space(0.75);
        delete document;
    }
    return pages.Finish();
}

bool DrawReview(const TestSheet& test, QPagedPaintDevice& device)
{
    if (test.questions.empty() || test.questions.size() != test.key.size())
        return false;
    int right = 0;
    for (size_t i = 0; i < test.questions.size(); ++i) {
        // Every question is checked before the first page is begun, so a review is drawn in full
        // or not at all.
        if (!Reviewed(*test.questions[i]))
            return false;
        // The comparison adds 1 for a match: with the key 2, 0, 1 and the choices 2, 1, 1 the
        // count is 2.
        right += test.questions[i]->ItemIndex() == test.key[i];
    }
    const QFont face = test.questions.front()->Widget()->font();
    PageSetter pages(device, kProgram + QStringLiteral(" · ") + test.name + QStringLiteral(" · преглед"), face);
    if (!pages.Active())
        return false;
    pages.Add(test.name + QStringLiteral(": преглед"), pages.Font(18, true));
    pages.Space(0.5);
    pages.Add(QStringLiteral("Верни отговори: %1 от %2").arg(right).arg(test.questions.size()), pages.Font(12, true));
    pages.Space(1);
    for (size_t i = 0; i < test.questions.size(); ++i) {
        const TRadioGroup& question = *test.questions[i];
        const int chosen = question.ItemIndex();
        QTextDocument* document = NewDocument(pages.Body(), nullptr);
        QTextCursor cursor(document);
        AddQuestion(cursor, i + 1, question);
        const std::vector<std::string> items = question.Items();
        for (size_t option = 0; option < items.size(); ++option) {
            const int index = static_cast<int>(option);
            cursor.insertBlock();
            QString mark;
            QTextCharFormat format;
            // The right option is tested first, so a right choice gets one mark, not two. With key
            // 1 and choice 2, option 1 is marked as the right answer, option 2 as the wrong one,
            // and the rest stay plain. Where nothing is chosen, the index matches no option and
            // only the right one is marked.
            if (index == test.key[i]) {
                mark =
                    index == chosen ? QStringLiteral(" (вашият отговор, верен)") : QStringLiteral(" (верният отговор)");
                format = Colored(kRightAnswerColor, true);
            } else if (index == chosen) {
                mark = QStringLiteral(" (вашият отговор, грешен)");
                format = Colored(kWrongAnswerColor, true);
            }
            cursor.insertText(QStringLiteral("    %1) %2%3").arg(Letter(index), OptionWords(items[option]), mark),
                              format);
        }
        // The verdict's words and its colour are taken from the band in the window, not worked out
        // again from the key, so the paper repeats what the pupil sees there.
        const ReviewBand* band = BandOf(question);
        cursor.insertBlock();
        cursor.insertText(band->Verdict()->text(),
                          Colored(band->Right() ? kRightAnswerColor : kWrongAnswerColor, true));
        AddSolution(cursor, question, pages.Body());
        pages.Add(*document, true);
        pages.Space(0.75);
        delete document;
    }
    return pages.Finish();
}

namespace {

QString Escaped(QString text)
{
    // The ampersand must go first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;". Quotes may stay, as the results are put between tags, not into attributes.
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

// The document's title, subject and language, as PDF readers show them.
QByteArray Metadata(const QString& title, const QString& subject)
{
    // The three values are filled in together, so a title that contains "%2" is left as it is. The
    // third is used twice, as producer and as creator tool.
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
               "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>\n"
               "<dc:language><rdf:Bag><rdf:li>bg</rdf:li></rdf:Bag></dc:language>\n"
               "<pdf:Producer>%3</pdf:Producer>\n"
               "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end='w'?>\n")
        .arg(Escaped(title), Escaped(subject), kProgram)
        .toUtf8();
}

} // namespace

// Returns true only when the finished file is in place. On failure the reason goes into error,
// which must therefore point to a string.
bool WritePdf(const QString& file, const QString& title, const QString& subject,
              const std::function<bool(QPagedPaintDevice&)>& draw, QString* error)
{
    // The data goes to a temporary file that takes the target's place on commit. A failure before
    // that leaves an older PDF of the same name untouched.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    {
        // The writer lives in a block of its own, so it is gone, and done with the file, before
        // the commit.
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The margins are left, top, right and bottom. They leave 170 by 264 mm of the A4 page,
        // about 2008 by 3118 pixels at the resolution set next.
        writer.setPageMargins(QMarginsF(20, 18, 20, 15), QPageLayout::Millimeter);
        // Set before drawing, as PageSetter reads the resolution once, when it is made, and sizes
        // its fonts by it.
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(kProgram);
        writer.setDocumentXmpMetadata(Metadata(title, subject));
        if (!draw(writer)) {
            // Without this the half-written pages could still be committed; cancelled, they are
            // thrown away.
            out.cancelWriting();
            *error = QStringLiteral("the pages could not be drawn");
            return false;
        }
    }
    // Errors in writing, such as a full disk, may show only here, so the result decides whether
    // the export succeeded.
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}
