// Windows on a projector's 1024 x 768 screen: each keeps its stored place and
// size where it fits, is moved in where it would reach past an edge, and is
// made as large as the screen, its client area scrolling, where it is larger.
#include "FormFixture.h"
#include "ProgramFixture.h"
#include "platform/desktop/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

class ScreenFit : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fitIntoArea_data();
    void fitIntoArea();
    void programWindowsFitTheProjector_data();
    void programWindowsFitTheProjector();
    void aWindowLargerThanTheScreenScrolls();
};

void ScreenFit::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

void ScreenFit::fitIntoArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1024, 768);
    // A panel of 40 pixels on the left and one of 30 at the top.
    const QRect besidePanels(40, 30, 984, 738);
    QTest::newRow("inside") << QRect(191, 106, 190, 526) << screen << QRect(191, 106, 190, 526);
    QTest::newRow("touching every edge") << screen << screen << screen;
    QTest::newRow("past the right edge") << QRect(360, 105, 903, 649) << screen << QRect(121, 105, 903, 649);
    QTest::newRow("past the bottom edge") << QRect(10, 500, 300, 300) << screen << QRect(10, 468, 300, 300);
    QTest::newRow("past the left and top edges") << QRect(-50, -20, 300, 200) << screen << QRect(0, 0, 300, 200);
    QTest::newRow("wider and taller") << QRect(100, 100, 1100, 800) << screen << screen;
    QTest::newRow("wider only") << QRect(100, 100, 1100, 300) << screen << QRect(0, 100, 1024, 300);
    QTest::newRow("under a panel") << QRect(10, 10, 300, 200) << besidePanels << QRect(40, 30, 300, 200);
    QTest::newRow("larger than beside the panels") << screen << besidePanels << besidePanels;
    QTest::newRow("no screen known") << QRect(360, 105, 903, 649) << QRect() << QRect(360, 105, 903, 649);
    QTest::newRow("second screen, inside")
        << QRect(1100, 50, 400, 300) << QRect(1024, 0, 1280, 1024) << QRect(1100, 50, 400, 300);
    QTest::newRow("second screen, past its right edge")
        << QRect(2200, 50, 400, 300) << QRect(1024, 0, 1280, 1024) << QRect(1904, 50, 400, 300);
}

void ScreenFit::fitIntoArea()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QTEST(FitIntoArea(outer, area), "fitted");
}

void ScreenFit::programWindowsFitTheProjector_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("outer");
    QTest::newRow("Математика, fits") << 0 << QRect(191, 106, 190, 526);
    QTest::newRow("Алгебра") << 1 << QRect(361, 108, 663, 525);
    QTest::newRow("Геометрия") << 2 << QRect(161, 109, 863, 627);
    QTest::newRow("Тригонометрия") << 3 << QRect(361, 109, 663, 525);
    QTest::newRow("Стереометрия") << 4 << QRect(121, 105, 903, 649);
    QTest::newRow("Биноми") << 5 << QRect(116, 107, 908, 644);
    QTest::newRow("Тест алгебра") << 6 << QRect(284, 133, 740, 522);
    QTest::newRow("Тест геометрия") << 7 << QRect(133, 117, 891, 648);
    QTest::newRow("Form9, fits") << 8 << QRect(401, 107, 455, 316);
}

void ScreenFit::programWindowsFitTheProjector()
{
    QFETCH(int, index);
    QFETCH(QRect, outer);
    TForm* form = Application->Forms(index);
    if (form != Form1)
        ShowOnly(form);
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), outer);
    // Moved, not shrunk: only the Binomials page scrolls, as on a large screen.
    const bool scrolls =
        form->Scroller()->horizontalScrollBar()->isVisible() || form->Scroller()->verticalScrollBar()->isVisible();
    QCOMPARE(scrolls, form == Form6);
    if (form != Form1)
        form->Hide();
}

void ScreenFit::aWindowLargerThanTheScreenScrolls()
{
    auto form = std::make_unique<TForm>(
        QByteArrayLiteral(R"({"name": "Large", "caption": "Large", "left": 100, "top": 50, "width": 1108,
            "height": 827, "color": "clBtnFace", "font": {"name": "MS Sans Serif", "height": -11}, "controls": [
            {"name": "Corner", "kind": "TButton", "left": 1000, "top": 700, "width": 100, "height": 100,
             "caption": "far corner"}]})"),
        DataDir());
    form->Loaded();
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(0, 0, 1024, 768));
    QVERIFY(form->Scroller()->horizontalScrollBar()->isVisible());
    QVERIFY(form->Scroller()->verticalScrollBar()->isVisible());
    // Scrolled to its end, the client area shows the far corner's control.
    form->Scroller()->horizontalScrollBar()->setValue(form->Scroller()->horizontalScrollBar()->maximum());
    form->Scroller()->verticalScrollBar()->setValue(form->Scroller()->verticalScrollBar()->maximum());
    QWidget* corner = Control<TButton>(*form, "Corner")->Widget();
    const QRect shown(corner->mapTo(form->Scroller()->viewport(), QPoint(0, 0)), corner->size());
    QVERIFY(form->Scroller()->viewport()->rect().contains(shown));
}

PROGRAM_TEST_MAIN(ScreenFit)
#include "tst_screen_fit.moc"
