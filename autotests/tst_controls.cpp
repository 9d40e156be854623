// The form layer's controls, one test per behaviour, driven like a pupil
// would drive them (mouse and keyboard) where the behaviour is interactive.
#include "FormFixture.h"
#include "platform/desktop/Look.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The definition names no chosen item, so a group built from it starts at -1. Its four options in
// four columns stand side by side in one row.
const QString kFourOptions = QStringLiteral(
    R"({"name": "Group", "kind": "TRadioGroup", "left": 16, "top": 16, "width": 505, "height": 33,
        "caption": "Question", "items": ["one", "two", "three", "four"], "columns": 4, "tabOrder": 0})");

// Relies on the radio buttons being found in item order. The index must lie between 0 and the item
// count less 1, as at() does not accept others.
QRadioButton* Option(TRadioGroup* group, int index) { return group->Widget()->findChildren<QRadioButton*>().at(index); }

void ClickOption(TRadioGroup* group, int index)
{
    QRadioButton* option = Option(group, index);
    // Aims 6 pixels from the left edge at half the height, by the round mark, so that the click
    // does not depend on how wide the column is.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

QString JsonText(const QString& text)
{
    // QJsonDocument takes an array or object at the top, so the text travels in an array and the
    // two brackets are cut off again. For the text a, the 5 bytes ["a"] become the 3 bytes "a",
    // quoted and escaped for pasting into a definition.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QColor PixelAt(const TForm& form, int x, int y)
{
    // The coordinates count from the viewport's corner, so they match a control's left and top as
    // long as the view is neither scrolled nor scaled.
    return form.Scroller()->viewport()->grab().toImage().pixelColor(x, y);
}

} // namespace

// Each test builds its own form, so none needs another to have run before it. A slot ending in
// _data fills a table, and its partner then runs once for each row, fetching the columns by name.
class Controls : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the tests, so that the sizes and colours they measure are those of the
    // classic look.
    void initTestCase() { ApplyClassicLook(); }
    void radioGroupStartsEmptyAndOnlyCodeClearsIt();
    void radioGroupRaisesClickOnlyWhenTheChoiceMoves_data();
    void radioGroupRaisesClickOnlyWhenTheChoiceMoves();
    void radioGroupSpreadsOptionsInEqualColumns_data();
    void radioGroupSpreadsOptionsInEqualColumns();
    void buttonIsPressedBySpaceAndEnterButNotEsc_data();
    void buttonIsPressedBySpaceAndEnterButNotEsc();
    void textIsShownLiterally_data();
    void textIsShownLiterally();
    void memoWrapsKeepsBlanksAndTabsAndIsEditable();
    void fieldShowsAWrittenTextFromItsFirstCharacter();
    void pictureIsClippedOrStretched_data();
    void pictureIsClippedOrStretched();
    void picturesAndLabelsLieBeneathWindowedControls();
    void scrollBarsAppearWhileControlsReachPastTheClientArea_data();
    void scrollBarsAppearWhileControlsReachPastTheClientArea();
    void menuBarItemsStandOnTheBarAndRaiseTheirHandler();
    void showingAShownWindowChangesNothingAndCloseHides();
};

void Controls::radioGroupStartsEmptyAndOnlyCodeClearsIt()
{
    auto form = MakeForm(kFourOptions);
    auto* group = Control<TRadioGroup>(*form, "Group");
    QCOMPARE(group->ItemIndex(), -1);
    form->Show();
    ClickOption(group, 2);
    QCOMPARE(group->ItemIndex(), 2);
    ClickOption(group, 2); // clicking the chosen option never clears it
    QCOMPARE(group->ItemIndex(), 2);
    group->SetItemIndex(-1);
    QCOMPARE(group->ItemIndex(), -1);
    // ItemIndex alone could say -1 while a button still looked chosen, so the buttons themselves
    // are checked too.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!Option(group, i)->isChecked());
    group->SetItemIndex(4); // out of range: nothing chosen
    QCOMPARE(group->ItemIndex(), -1);
    ClickOption(group, 1); // the group stays exclusive after clearing
    ClickOption(group, 3);
    QCOMPARE(group->ItemIndex(), 3);
    // Counts the real buttons, so that a helper button left in the group by the clearing would
    // show. It would also upset the numbering that Option depends on.
    QCOMPARE(group->Widget()->findChildren<QRadioButton*>().size(), 4);
    QVERIFY(!Option(group, 1)->isChecked());
}

void Controls::radioGroupRaisesClickOnlyWhenTheChoiceMoves_data()
{
    // Steps: m<i> mouse on option i, r/l arrow Right/Left on the focused
    // option, c<i> code sets ItemIndex i.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");
    QTest::newRow("mouse") << QStringList{"m2"} << 2 << 1;
    // The second click moves nothing, so the count stays at 1.
    QTest::newRow("mouse on the chosen option") << QStringList{"m2", "m2"} << 2 << 1;
    QTest::newRow("mouse moves the choice") << QStringList{"m2", "m0"} << 0 << 2;
    // The mouse chooses option 1, then each Right moves on by one, to 2 and to 3. That makes three
    // moves and three clicks.
    QTest::newRow("arrow keys move the choice") << QStringList{"m1", "r", "r"} << 3 << 3;
    QTest::newRow("arrow back") << QStringList{"m2", "l"} << 1 << 2;
    QTest::newRow("code raises nothing") << QStringList{"c3"} << 3 << 0;
    // Choosing option 1 counts once, clearing it in code counts nothing, and choosing it again is
    // a move from -1 to 1, which counts a second time.
    QTest::newRow("cleared in code, chosen again") << QStringList{"m1", "c-1", "m1"} << 1 << 2;
}

void Controls::radioGroupRaisesClickOnlyWhenTheChoiceMoves()
{
    QFETCH(QStringList, steps);
    auto form = MakeForm(kFourOptions);
    auto* group = Control<TRadioGroup>(*form, "Group");
    int clicks = 0;
    // A failed QCOMPARE returns from the lambda only, so a wrong sender is recorded as a failure
    // and that click is not counted.
    group->OnClick = [&](TObject* sender) {
        QCOMPARE(sender, group);
        ++clicks;
    };
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    // The number after the letter may be negative: c-1 leaves "-1" for toInt. Arrow keys go to the
    // widget that has the focus, which is why the rows using them begin with a mouse click on an
    // option.
    for (const QString& step : steps) {
        if (step.startsWith('m'))
            ClickOption(group, step.mid(1).toInt());
        else if (step.startsWith('c'))
            group->SetItemIndex(step.mid(1).toInt());
        else
            QTest::keyClick(QApplication::focusWidget(), step == "r" ? Qt::Key_Right : Qt::Key_Left);
    }
    // QTEST compares with the value in the named column of the current row.
    QTEST(group->ItemIndex(), "index");
    QTEST(clicks, "clicks");
}

void Controls::radioGroupSpreadsOptionsInEqualColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("items");
    QTest::newRow("test question") << 505 << 33 << 4 << 4;
    QTest::newRow("wide question") << 857 << 33 << 4 << 4;
    QTest::newRow("topic list") << 201 << 385 << 1 << 10;
    // The one uneven case: five options in two columns give (5 + 2 - 1) / 2 = 3 in the first
    // column and leave 2 for the second.
    QTest::newRow("two columns") << 300 << 120 << 2 << 5;
}

void Controls::radioGroupSpreadsOptionsInEqualColumns()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, items);
    // Each text carries its own quotation marks, so joining them with commas gives the inside of a
    // JSON array.
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << QStringLiteral("\"option %1\"").arg(i);
    auto form = MakeForm(QStringLiteral(R"({"name": "Group", "kind": "TRadioGroup", "left": 8, "top": 8,
        "width": %1, "height": %2, "caption": "Caption", "items": [%3], "columns": %4})")
                             .arg(width)
                             .arg(height)
                             .arg(texts.join(','))
                             .arg(columns));
    auto* group = Control<TRadioGroup>(*form, "Group");
    const int captionBottom = group->Widget()->fontMetrics().height();
    // Rounds up, so that a last column that is not full still counts as a column.
    const int perColumn = (items + columns - 1) / columns;
    const int columnWidth = Option(group, 0)->width();
    for (int i = 0; i < items; ++i) {
        const QRect option = Option(group, i)->geometry();
        QVERIFY2(option.top() >= captionBottom, "options stand below the caption");
        // The frame's last pixel row is height - 1, and bottom() is the option's own last row, so
        // the option must end above the frame line.
        QVERIFY2(option.bottom() < height - 1, "options fit inside the frame");
        QVERIFY(option.right() < width);
        QCOMPARE(option.width(), columnWidth);
        // The size hint is the room the mark and the whole text need; a narrower option would cut
        // its text off.
        QVERIFY2(Option(group, i)->sizeHint().width() <= option.width(),
                 qPrintable(QStringLiteral("option text fully readable: %1 > %2")
                                .arg(Option(group, i)->sizeHint().width())
                                .arg(option.width())));
        // Options fill one column from top to bottom before the next begins. With 3 to a column,
        // option 4 is in column 1, row 1, so its left must equal that of option 3 and its top that
        // of option 1.
        const int column = i / perColumn;
        const int row = i % perColumn;
        QCOMPARE(option.left(), Option(group, column * perColumn)->geometry().left());
        QCOMPARE(option.top(), Option(group, row)->geometry().top());
        // Lefts and widths are equal within a column, so the first option of the previous column
        // stands for the whole of it.
        if (column > 0)
            QVERIFY(option.left() > Option(group, (column - 1) * perColumn)->geometry().right());
    }
}

void Controls::buttonIsPressedBySpaceAndEnterButNotEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::newRow("space") << int(Qt::Key_Space) << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

void Controls::buttonIsPressedBySpaceAndEnterButNotEsc()
{
    QFETCH(int, key);
    // First is stored first but has tab order 1, so the focus starting on Second shows that the
    // tab order decides and not the stored order.
    auto form = MakeForm(QStringLiteral(
        R"({"name": "First", "kind": "TButton", "left": 8, "top": 8, "width": 80, "height": 25, "caption": "First", "tabOrder": 1},
           {"name": "Second", "kind": "TButton", "left": 8, "top": 40, "width": 80, "height": 25, "caption": "Second", "tabOrder": 0})"));
    auto* first = Control<TButton>(*form, "First");
    auto* second = Control<TButton>(*form, "Second");
    int firstPresses = 0;
    int secondPresses = 0;
    first->OnClick = [&](TObject*) { ++firstPresses; };
    second->OnClick = [&](TObject*) { ++secondPresses; };
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form->Window()));
    QCOMPARE(QApplication::focusWidget(), second->Widget()); // tab order 0 first
    // Moves the focus away from the button that had it at the start. The key below must then press
    // First, the focused button, and leave Second at 0.
    QTest::keyClick(form->Window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first->Widget());
    QTest::keyClick(first->Widget(), Qt::Key(key));
    QFETCH(int, presses);
    // Keeps the event loop running until the count matches or time runs out, so a press that is
    // raised a little later is still seen.
    QTRY_COMPARE(firstPresses, presses);
    QCOMPARE(secondPresses, 0);
    QVERIFY(form->Visible()); // Esc closes nothing
}

// The rows hold what Qt widgets may treat specially: "&" marks an access key, and tags and
// entities can be read as rich text. The last row has leading blanks, Cyrillic and a trailing tab,
// which must come through unchanged.
void Controls::textIsShownLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ampersand") << QStringLiteral("Save & &close");
    QTest::newRow("markup") << QStringLiteral("<b>bold</b> &amp;");
    QTest::newRow("tab and blanks") << QStringLiteral("  9 и 9/10 \t");
}

void Controls::textIsShownLiterally()
{
    QFETCH(QString, text);
    const QString t = JsonText(text);
    // A single arg call replaces every %1, so the button, the group and its option, the label, the
    // field and the menu item all get the same text. The second argument makes "Menu" the window's
    // menu.
    auto form = MakeForm(
        QStringLiteral(
            R"({"name": "Button", "kind": "TButton", "left": 8, "top": 8, "width": 200, "height": 25, "caption": %1},
           {"name": "Group", "kind": "TRadioGroup", "left": 8, "top": 40, "width": 300, "height": 33, "caption": %1, "items": [%1], "columns": 1},
           {"name": "Label", "kind": "TLabel", "left": 8, "top": 80, "width": 10, "height": 13, "caption": %1},
           {"name": "Edit", "kind": "TEdit", "left": 8, "top": 100, "width": 200, "height": 21, "text": %1},
           {"name": "Menu", "kind": "TMainMenu", "items": [{"name": "Item", "caption": %1}]})")
            .arg(t),
        QStringLiteral(R"(, "menu": "Menu")"));
    // The form layer's texts are compared as UTF-8, which is what toStdString gives.
    const std::string expected = text.toStdString();
    auto* button = Control<TButton>(*form, "Button");
    auto* group = Control<TRadioGroup>(*form, "Group");
    auto* label = Control<TLabel>(*form, "Label");
    auto* item = Control<TMenuItem>(*form, "Item");
    QCOMPARE(button->Caption(), expected);
    QCOMPARE(group->Caption(), expected);
    QCOMPARE(group->Items(), std::vector<std::string>{expected});
    QCOMPARE(label->Caption(), expected);
    QCOMPARE(Control<TEdit>(*form, "Edit")->Text(), expected);
    QCOMPARE(item->Caption(), expected);
    // No access key is made of "&", no markup is interpreted.
    QVERIFY(static_cast<QPushButton*>(button->Widget())->shortcut().isEmpty());
    QVERIFY(Option(group, 0)->shortcut().isEmpty());
    QVERIFY(item->Action()->shortcut().isEmpty());
    // The format has to be checked as well as the text: a QLabel left to detect the format would
    // draw the markup row in bold, while text() would still return the source with its tags.
    QCOMPARE(static_cast<QLabel*>(label->Widget())->textFormat(), Qt::PlainText);
    QCOMPARE(static_cast<QLabel*>(label->Widget())->text(), text);
}

void Controls::memoWrapsKeepsBlanksAndTabsAndIsEditable()
{
    // This directory is passed to the form in place of the shared test data, so "pane.txt" in the
    // definition is looked up here.
    QTemporaryDir dir;
    // The line of words is 40 times 5 characters, 200 in all, which cannot fit on one row of a
    // pane 200 pixels wide.
    const QByteArray stored =
        "Heading\n  indented line with a trailing blank \n\tx =\t\n\n" + QByteArray("word ").repeated(40) + "\nlast\n";
    QFile file(dir.filePath("pane.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    auto form = std::make_unique<TForm>(
        WindowJson(R"({"name": "Pane", "kind": "TMemo", "left": 8, "top": 8, "width": 200, "height": 150,
                       "lines": "pane.txt", "scrollBars": "ssVertical", "tabOrder": 0},
                      {"name": "Next", "kind": "TEdit", "left": 8, "top": 170, "width": 100, "height": 21, "tabOrder": 1})"),
        dir.path());
    form->Loaded();
    auto* memo = Control<TMemo>(*form, "Pane");
    // The file's final line break ends "last" and adds no empty line after it, so there are six
    // lines. The empty one in the middle and the blanks and tabs at line ends are kept.
    const std::vector<std::string> expected = {"Heading", "  indented line with a trailing blank ",       "\tx =\t",
                                               "",        QByteArray("word ").repeated(40).toStdString(), "last"};
    QCOMPARE(memo->Lines(), expected);
    QCOMPARE(memo->ScrollBars(), TScrollStyle::ssVertical);
    QPlainTextEdit* edit = memo->Editor();
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    // Blocks count from 0, so block 4 is the fifth line, the one with the words.
    const QTextBlock longLine = edit->document()->findBlockByNumber(4);
    QVERIFY2(longLine.layout()->lineCount() > 1, "a long line wraps inside the pane");
    for (int i = 0; i < longLine.layout()->lineCount(); ++i) {
        const QTextLine line = longLine.layout()->lineAt(i);
        QVERIFY2(line.naturalTextWidth() <= edit->viewport()->width(), "no line is wider than the pane");
        // textStart counts from the start of the block. A break inside a word would make the next
        // piece begin with the rest of that word instead of "word".
        const QString piece = longLine.text().mid(line.textStart(), line.textLength());
        QVERIFY2(piece.startsWith("word"), "lines break between words");
    }
    QVERIFY(!edit->isReadOnly());
    edit->setFocus();
    // Typing has to start behind "last", so that the five letters extend that line to "lasttyped".
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "typed");
    QCOMPARE(memo->Lines().back(), std::string("lasttyped"));
    QTest::keyClick(edit, Qt::Key_Tab); // Tab walks on, it types nothing
    QCOMPARE(memo->Lines().back(), std::string("lasttyped"));
    QCOMPARE(QApplication::focusWidget(), Control<TEdit>(*form, "Next")->Widget());
}

void Controls::fieldShowsAWrittenTextFromItsFirstCharacter()
{
    const QString tooLong = QStringLiteral("Ne ste popylnili celiqt test");
    // The button holds the focus, so that no blinking cursor is painted.
    auto form = MakeForm(QStringLiteral(R"({"name": "Edit", "kind": "TEdit", "left": 8, "top": 8, "width": 97,
        "height": 21, "text": %1}, {"name": "Focus", "kind": "TButton", "left": 8, "top": 40, "width": 75,
        "height": 25, "caption": "", "tabOrder": 0})")
                             .arg(JsonText(tooLong)));
    auto* edit = Control<TEdit>(*form, "Edit");
    auto* field = static_cast<QLineEdit*>(edit->Widget());
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QVERIFY2(field->fontMetrics().horizontalAdvance(tooLong) > field->width(), "the text is wider than the field");
    // Only the start of the long text lies in the field's left third.
    const auto leftThird = [field] {
        // Pictures are compared because the field's text is the same whichever part of it is in
        // view. The rest of the field is cut away, as the short and the long text differ there.
        const QImage image = field->grab().toImage();
        return image.copy(0, 0, image.width() / 3, image.height());
    };
    const QImage fromDefinition = leftThird();
    // Writing a short text first makes the next call a real change, so the long text is tested as
    // written by code and not only as loaded from the definition.
    edit->SetText("6");
    edit->SetText(tooLong.toStdString());
    const QImage written = leftThird();
    // The first ten characters serve as the pattern: a long text shown from its beginning has the
    // same left third as this.
    edit->SetText(tooLong.left(10).toStdString());
    const QImage start = leftThird();
    QCOMPARE(fromDefinition, start);
    QCOMPARE(written, start);
}

void Controls::pictureIsClippedOrStretched_data()
{
    // The 12 x 8 picture has a red top-left quarter, a blue bottom-right one
    // and is white elsewhere; the window's background is (240, 240, 240).
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("color");
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), face(240, 240, 240);
    QTest::newRow("own size, top-left") << 20 << 10 << false << QPoint(1, 1) << red;
    QTest::newRow("own size, bottom-right quarter") << 20 << 10 << false << QPoint(10, 6) << blue;
    // The picture ends at 12 across and 8 down, so x = 15 in this row and y = 9 in the next lie
    // inside the 20 x 10 frame but beyond the picture.
    QTest::newRow("frame larger: background beyond") << 20 << 10 << false << QPoint(15, 5) << face;
    QTest::newRow("frame larger: background below") << 20 << 10 << false << QPoint(3, 9) << face;
    QTest::newRow("frame smaller: clipped") << 6 << 4 << false << QPoint(4, 2) << red;
    // The 6 x 4 frame shows just the red quarter. If the picture ran on past the frame, the point
    // (8, 6) would be blue.
    QTest::newRow("frame smaller: nothing outside") << 6 << 4 << false << QPoint(8, 6) << face;
    // From 12 x 8 to 48 x 16 is 4 times across and twice down. The point (46, 14) therefore comes
    // from about (11, 7), in the blue quarter, and (46, 2) from about (11, 1), in the white one.
    QTest::newRow("stretched: top-left") << 48 << 16 << true << QPoint(2, 2) << red;
    QTest::newRow("stretched: bottom-right corner") << 48 << 16 << true << QPoint(46, 14) << blue;
    QTest::newRow("stretched: top-right") << 48 << 16 << true << QPoint(46, 2) << white;
}

void Controls::pictureIsClippedOrStretched()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, stretch);
    QFETCH(QPoint, at);
    QFETCH(QColor, color);
    auto form = MakeForm(QStringLiteral(R"({"name": "Picture", "kind": "TImage", "left": 10, "top": 10, "width": %1,
        "height": %2, "picture": "quarters-12x8.jpg", "stretch": %3})")
                             .arg(width)
                             .arg(height)
                             .arg(stretch ? "true" : "false"));
    const QImage& picture = Control<TImage>(*form, "Picture")->Picture();
    // The loaded picture keeps its own size whatever the frame's size or the stretching; only the
    // drawing differs.
    QCOMPARE(picture.size(), QSize(12, 8));
    // The control stands at (10, 10), so the row's point, counted from the control's corner, is
    // moved by that much.
    const QColor seen = PixelAt(*form, 10 + at.x(), 10 + at.y());
    // JPEG compression and scaling shift colours a little, so each channel may differ by up to 39.
    // Red and blue are 255 apart in two channels and cannot be confused.
    QVERIFY2(std::abs(seen.red() - color.red()) < 40 && std::abs(seen.green() - color.green()) < 40 &&
                 std::abs(seen.blue() - color.blue()) < 40,
             qPrintable(QStringLiteral("saw %1").arg(seen.name())));
}

void Controls::picturesAndLabelsLieBeneathWindowedControls()
{
    // Stored order: a button, then two overlapping pictures, then a label.
    auto form = MakeForm(QStringLiteral(
        R"({"name": "Button", "kind": "TButton", "left": 10, "top": 10, "width": 60, "height": 25, "caption": "B"},
           {"name": "Under", "kind": "TImage", "left": 0, "top": 0, "width": 40, "height": 40, "picture": "quarters-12x8.jpg", "stretch": true},
           {"name": "Over", "kind": "TImage", "left": 80, "top": 0, "width": 12, "height": 8, "picture": "quarters-12x8.jpg"},
           {"name": "Later", "kind": "TImage", "left": 86, "top": 4, "width": 12, "height": 8, "picture": "quarters-12x8.jpg"},
           {"name": "Text", "kind": "TLabel", "left": 20, "top": 15, "width": 30, "height": 13, "caption": "label"})"));
    QWidget* client = form->Client();
    // The button, the picture "Under" and the label all cover (20, 20), and childAt returns the
    // topmost, so the button must lie above both although it is stored first.
    QCOMPARE(client->childAt(20, 20), Control<TButton>(*form, "Button")->Widget());
    // Where "Later" overlaps "Over", the later picture's red corner is seen.
    const QColor seen = PixelAt(*form, 87, 5);
    // The point (87, 5) is (1, 1) within "Later", in its red quarter, but (7, 5) within "Over", in
    // its blue one. Strong red with little blue means that "Later" is on top.
    QVERIFY2(seen.red() > 200 && seen.blue() < 60, qPrintable(seen.name()));
    // Sibling widgets are stacked in the order of the parent's child list, the last on top, so
    // comparing positions in it compares heights in the stack.
    const QObjectList order = client->children();
    const auto at = [&](const char* name) { return order.indexOf(Control<TControl>(*form, name)->Widget()); };
    QVERIFY(at("Under") < at("Over"));
    QVERIFY(at("Over") < at("Later"));
    QVERIFY(at("Later") < at("Text"));
    QVERIFY(at("Text") < at("Button"));
}

void Controls::scrollBarsAppearWhileControlsReachPastTheClientArea_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("inside") << 10 << 10 << 390 << false << false;
    QTest::newRow("exactly to the edges") << 0 << 0 << 400 << false << false;
    // 10 + 420 = 430 passes the client width of 400. The bar this brings takes some height, but
    // the control ends at 20 and still fits, so no vertical bar follows.
    QTest::newRow("past the right edge") << 10 << 10 << 420 << true << false;
    // The control is 10 high in every row, so here it ends at 295 + 10 = 305, past the client
    // height of 300.
    QTest::newRow("past the bottom edge") << 10 << 295 << 100 << false << true;
    // Reaching out to the left brings no bar: only the right end counts, and -8 + 300 = 292 is
    // inside.
    QTest::newRow("left of the origin only") << -8 << 10 << 300 << false << false;
}

void Controls::scrollBarsAppearWhileControlsReachPastTheClientArea()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    auto form = MakeForm(QStringLiteral(R"({"name": "Wide", "kind": "TImage", "left": %1, "top": %2, "width": %3,
        "height": 10, "picture": "quarters-12x8.jpg", "stretch": true})")
                             .arg(left)
                             .arg(top)
                             .arg(width));
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    // The outer size must stay as defined whether or not bars appear.
    QCOMPARE(form->Width(), 408);
    QCOMPARE(form->Height(), 327);
    QTEST(form->Scroller()->horizontalScrollBar()->isVisible(), "horizontal");
    QTEST(form->Scroller()->verticalScrollBar()->isVisible(), "vertical");
    // A visible bar takes its room from the client area, so the full 400 x 300 can be expected
    // only when both are hidden.
    if (!form->Scroller()->horizontalScrollBar()->isVisible() && !form->Scroller()->verticalScrollBar()->isVisible()) {
        QCOMPARE(form->ClientWidth(), 400);
        QCOMPARE(form->ClientHeight(), 300);
    }
    // The client area's origin is the window's: nothing left of it is shown.
    QCOMPARE(form->Client()->mapTo(form->Window(), QPoint(0, 0)), QPoint(0, 0));
}

void Controls::menuBarItemsStandOnTheBarAndRaiseTheirHandler()
{
    auto form = MakeForm(QStringLiteral(R"({"name": "Bar", "kind": "TMainMenu", "items": [
            {"name": "first1", "caption": "first"}, {"name": "second1", "caption": "second"}]},
           {"name": "Popup", "kind": "TPopupMenu", "items": [{"name": "N1", "caption": "popup item"}]})"),
                         QStringLiteral(R"(, "menu": "Bar")"));
    auto* bar = Control<TMainMenu>(*form, "Bar");
    QCOMPARE(bar->Items().size(), size_t(2));
    QCOMPARE(bar->Bar()->actions().size(), 2);
    for (QAction* action : bar->Bar()->actions())
        QVERIFY2(!action->menu(), "items stand on the bar, without drop-down lists");
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QCOMPARE(bar->Bar()->height(), 19);
    // The bar's height comes off the client area and is not added to the window, which leaves 281
    // of the 300 pixels.
    QCOMPARE(form->ClientHeight(), 300 - 19);
    std::vector<std::string> chosen;
    // All items get the same handler, so the sender's name tells which of them raised it.
    for (TMenuItem* item : bar->Items())
        item->OnClick = [&](TObject* sender) { chosen.push_back(sender->Name()); };
    const QRect second = bar->Bar()->actionGeometry(bar->Bar()->actions().at(1));
    QTest::mouseClick(bar->Bar(), Qt::LeftButton, {}, second.center());
    QCOMPARE(chosen, std::vector<std::string>{"second1"});
    QCOMPARE(Control<TPopupMenu>(*form, "Popup")->Items().front()->Caption(), std::string("popup item"));
    // A pop-up menu the window does not name is attached to nothing: a right
    // click on the background offers only the window's own items.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), form->Client()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(form->Client(), &click);
    // The menu may open only after the event has been handled, so the check is repeated for a
    // while.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(QApplication::activePopupWidget() != Control<TPopupMenu>(*form, "Popup")->Menu());
    // An open pop-up menu takes the mouse and keyboard input, so it must not be left for the next
    // test.
    QApplication::activePopupWidget()->close();
}

void Controls::showingAShownWindowChangesNothingAndCloseHides()
{
    auto other = MakeForm({});
    auto form = MakeForm(kFourOptions);
    form->Show();
    QVERIFY(QTest::qWaitForWindowActive(form->Window()));
    // Showing the other window last makes it the active one, so a later Show that raised or
    // activated the first window would be noticed.
    other->Show();
    QVERIFY(QTest::qWaitForWindowActive(other->Window()));
    int events = 0;
    // Counts the events that would betray a window being shown, activated or restacked. Returning
    // false lets the window handle them as usual.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
                event->type() == QEvent::ZOrderChange)
                ++*count;
            return false;
        }
    } counter(&events);
    // Installed only now, so that the events of the first showing are not counted.
    form->Window()->installEventFilter(&counter);
    form->Show(); // already shown: neither raised nor activated
    // Gives events that arrive late from the window system time to be counted before the check.
    QTest::qWait(50);
    QCOMPARE(events, 0);
    QCOMPARE(QApplication::activeWindow(), other->Window());
    form->Close(); // not the main window: only hidden
    QVERIFY(!form->Visible());
    QVERIFY(other->Visible());
    form->Window()->removeEventFilter(&counter);
    // Moved while hidden, to a place other than the (10, 10) of its definition, so the last check
    // shows that Show keeps the window where it was left.
    form->Window()->move(30, 40);
    form->Show();
    QVERIFY(form->Visible());
    QCOMPARE(form->Window()->pos(), QPoint(30, 40));
}

// Supplies a main that creates the QApplication and runs the slots. The class is declared in a
// .cpp file, so the moc output has to be included below it.
QTEST_MAIN(Controls)
#include "tst_controls.moc"
