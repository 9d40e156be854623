// Lessons and test papers on paper: every lesson and both tests are drawn on
// A4 pages, the key from a page of its own, a graded test as its review; a
// PDF is written whole or not at all. What the pages hold (text, fonts, vectors) is read back with the PDF
// tools by scripts/check-paper.sh.
#include "ProgramFixture.h"
#include "platform/classroom/Export.h"
#include "platform/classroom/LessonDocument.h"
#include "platform/classroom/Paper.h"
#include "platform/classroom/Review.h"
#include "platform/desktop/WindowActions.h"
#include "platform/desktop/Zoom.h"
#include "tests/TestKeys.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The pages of a PDF Qt wrote: each is one page object.
int PagesIn(const QByteArray& pdf) { return static_cast<int>(pdf.count("/Type /Page\n")); }

QByteArray Pdf(const std::function<bool(QPagedPaintDevice&)>& draw, bool* drawn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    QString error;
    *drawn = WritePdf(file, QStringLiteral("Заглавие"), QStringLiteral("Предмет"), draw, &error);
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

} // namespace

class Paper : public QObject {
    Q_OBJECT

  private slots:
    void everyLessonGoesOnPaper();
    void aTestPaperHasItsKeyOnPagesOfItsOwn();
    void aPaperThatFailsLeavesTheOldFileAsItWas();
    void eachWindowOffersItsOwnPaper();
    void controlPAsksWhereThePaperGoes();
    void aGradedTestGoesOnPaperAsItsReview();
};

void Paper::everyLessonGoesOnPaper()
{
    int lessons = 0;
    for (TForm* window : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                          static_cast<TForm*>(Form5), static_cast<TForm*>(Form6)}) {
        const Lessons found(*window);
        QVERIFY(found.Any());
        for (int lesson = 0; lesson < found.Count(); ++lesson, ++lessons) {
            const QString name = found.Names().value(lesson);
            const FoundLesson byName = FindLesson(name);
            QVERIFY2(byName.window == window && byName.lesson == lesson, qPrintable(name));
            bool drawn = false;
            const QByteArray pdf =
                Pdf([&](QPagedPaintDevice& device) { return DrawLesson(*window, lesson, device); }, &drawn);
            QVERIFY2(drawn, qPrintable(name));
            QVERIFY2(pdf.startsWith("%PDF-") && PagesIn(pdf) >= 1, qPrintable(name));
        }
    }
    QCOMPARE(lessons, 22);
    QVERIFY(!FindLesson(QStringLiteral("Химия")).window);
}

void Paper::aTestPaperHasItsKeyOnPagesOfItsOwn()
{
    for (const auto& [questions, key] :
         {std::pair{AlgebraQuestions(), kAlgebraKey}, {GeometryQuestions(), kGeometryKey}}) {
        // The questions, then the key from a page of its own: two pages at least.
        bool drawn = false;
        const TestSheet sheet{QStringLiteral("Тест"), questions, key};
        const QByteArray paper = Pdf([&](QPagedPaintDevice& device) { return DrawTestPaper(sheet, device); }, &drawn);
        QVERIFY(drawn);
        QVERIFY(PagesIn(paper) >= 2);
        const TestSheet broken{QStringLiteral("Тест"), questions, {}};
        Pdf([&](QPagedPaintDevice& device) { return DrawTestPaper(broken, device); }, &drawn);
        QVERIFY2(!drawn, "a test whose key does not fit its questions is not put on paper");
    }
}

void Paper::aPaperThatFailsLeavesTheOldFileAsItWas()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier paper");
    old.close();
    QString error;
    QVERIFY(!WritePdf(
        file, QStringLiteral("Т"), QStringLiteral("П"), [](QPagedPaintDevice&) { return false; }, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an earlier paper"));
    old.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"paper.pdf"});

    // Drawn whole, it takes the old one's place.
    QVERIFY(WritePdf(
        file, QStringLiteral("Т"), QStringLiteral("П"),
        [](QPagedPaintDevice& device) { return DrawLesson(*Form4, 0, device); }, &error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.read(5) == "%PDF-");
}

void Paper::eachWindowOffersItsOwnPaper()
{
    // The lesson shown, the test with its key; nothing where there is neither.
    ShowOnly(Form2);
    Form2->RadioGroup1->Choose(4);
    struct Case {
        TForm* window;
        const char* title; // none for no paper
    };
    for (const Case& expected : {Case{Form1, nullptr}, Case{Form2, "Квадратни уравнения"}, Case{Form4, "Тригонометрия"},
                                 Case{Form7, "Тест алгебра"}, Case{Form8, "Тест геометрия"}, Case{Form9, nullptr}}) {
        const std::optional<PaperJob> paper = PaperOf(*expected.window);
        const QString name = QString::fromStdString(expected.window->Name());
        QCOMPARE(paper.has_value(), expected.title != nullptr);
        if (paper)
            QCOMPARE(paper->title, QString::fromUtf8(expected.title));

        // Its right-click menu offers the paper with its key where there is one.
        expected.window->Show();
        QMenu menu;
        AddWindowActions(&menu, expected.window->Window());
        const QList<QAction*> actions = menu.actions();
        const auto item = std::find_if(actions.begin(), actions.end(),
                                       [](QAction* action) { return action->text() == "Печат или PDF…"; });
        QVERIFY2((item != actions.end()) == (expected.title != nullptr), qPrintable(name));
        if (item != actions.end())
            QCOMPARE((*item)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }
}

void Paper::controlPAsksWhereThePaperGoes()
{
    ShowOnly(Form7);
    QVERIFY(Zoom::Program().SetPercent(200));
    QString asked;
    int fontPixels = 0;
    QTimer::singleShot(0, [&asked, &fontPixels] {
        if (auto* choice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = choice->text();
            fontPixels = choice->font().pixelSize();
            choice->reject();
        }
    });
    QTest::keyClick(Form7->RadioGroup1->Widget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, QStringLiteral("Къде да отиде „Тест алгебра“?"));
    // It reads at the windows' zoom level, as their menus do.
    QCOMPARE(fontPixels, Form7->Window()->font().pixelSize());
    QCOMPARE(fontPixels, 22);
    Zoom::Program().Reset();
    // It chose nothing on the way.
    QCOMPARE(Form7->RadioGroup1->ItemIndex(), -1);
}

void Paper::aGradedTestGoesOnPaperAsItsReview()
{
    const std::vector<TRadioGroup*> questions = GeometryQuestions();
    const TestSheet sheet{QStringLiteral("Тест геометрия"), questions, kGeometryKey};
    bool drawn = true;
    // Unanswered, ungraded: no review to put on paper, the blank paper instead.
    Pdf([&](QPagedPaintDevice& device) { return DrawReview(sheet, device); }, &drawn);
    QVERIFY(!drawn);
    QCOMPARE(PaperOf(*Form8)->title, QStringLiteral("Тест геометрия"));

    // Answered (the first wrongly) and graded: the review, as the window shows it.
    for (size_t i = 0; i < questions.size(); ++i)
        questions[i]->Choose(i == 0 ? (kGeometryKey[0] + 1) % 4 : kGeometryKey[i]);
    Form9->Button2Click(Form9->Button2);
    QVERIFY(Reviewed(*questions.front()));
    QCOMPARE(PaperOf(*Form8)->title, QStringLiteral("Тест геометрия: преглед"));
    const QByteArray pdf = Pdf([&](QPagedPaintDevice& device) { return DrawReview(sheet, device); }, &drawn);
    QVERIFY(drawn);
    QVERIFY(PagesIn(pdf) >= 1);

    // A changed answer ends the review, and with it the review's paper.
    questions.back()->Choose((kGeometryKey.back() + 1) % 4);
    QCOMPARE(PaperOf(*Form8)->title, QStringLiteral("Тест геометрия"));
}

PROGRAM_TEST_MAIN(Paper)
#include "tst_paper.moc"
