// Broken window definitions and pictures stop start-up with one message that
// names the window and the control; a good picture decodes at its size.
#include "FormFixture.h"
#include "platform/pictures/Jpeg.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// A window class that binds a control and a handler by name, as the units do.
class TBound : public TForm {
  public:
    // Binding takes place inside the constructor, so a definition without a matching Button1 makes
    // the construction itself throw FormError, before any call to Loaded.
    explicit TBound(const QByteArray& definition) : TForm(definition, DataDir())
    {
        BIND(Button1);
        HANDLER(TBound, Button1Click);
    }
    // Members are initialised before the constructor body runs, so BIND works on a Button1 that
    // already exists, and nothing resets it afterwards.
    Bound<TButton> Button1;
    void Button1Click(TObject*) { ++clicks; }
    // Raised only by Button1Click, so a count of exactly 1 after one click shows that the handler
    // was connected, and connected once.
    int clicks = 0;
};

// The place marker takes the name of the click handler. Tests fill it with a handler that exists,
// one that does not, and text that cannot be a name.
const QString kButton = QStringLiteral(
    R"({"name": "Button1", "kind": "TButton", "left": 8, "top": 8, "width": 75, "height": 25, "caption": "Go", "onClick": "%1"})");

// Gives the whole content of a file in the test data folder, or an empty array when it cannot be
// opened. A caller must check for empty, because a missing file would otherwise look like a
// picture that is rightly refused.
QByteArray DataFile(const QString& name)
{
    QFile file(DataDir() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the inside of a JSON list: the controls are joined by commas, with none at the end. Each
// number fills all three place markers, so Labels(2) gives Label1 at top 1 with caption 1, and
// Label2 at top 2 with caption 2.
QString Labels(int count)
{
    QStringList labels;
    // Counting from 1 makes the last label carry the count itself, which is why the refusal of
    // 1001 controls can be expected to name Label1001.
    for (int i = 1; i <= count; ++i)
        labels
            << QStringLiteral(
                   R"({"name": "Label%1", "kind": "TLabel", "left": 0, "top": %1, "width": 30, "height": 13, "caption": "%1"})")
                   .arg(i);
    return labels.join(',');
}

// A picture frame named Image1 around the 12 by 8 test picture. The word for stretch goes in
// without quotes, so it is read as a JSON boolean and not as a text: Frame(4001, 4000, true) gives
// width 4001, height 4000, stretch true.
QString Frame(int width, int height, bool stretch)
{
    return QStringLiteral(
               R"({"name": "Image1", "kind": "TImage", "left": 0, "top": 0, "width": %1, "height": %2, "picture": "quarters-12x8.jpg", "stretch": %3})")
        .arg(width)
        .arg(height)
        .arg(stretch ? "true" : "false");
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot ending in _data is no
// test of its own: it fills the table for the slot of the same name without the ending, which then
// runs once for each row.
class Loader : public QObject {
    Q_OBJECT

  private slots:
    void brokenDefinitionsSayWhatAndWhere_data();
    void brokenDefinitionsSayWhatAndWhere();
    void bindingConnectsControlsAndHandlersByName();
    void limitsHoldAtTheLimitAndRefuseOnePast_data();
    void limitsHoldAtTheLimitAndRefuseOnePast();
    void everyKindOfPictureIsCheckedAsItDecodes_data();
    void everyKindOfPictureIsCheckedAsItDecodes();
    void pictureThatFailsOnlyWhenDecodedIsReportedWithWindowAndControl();
    void jpegDecoderReportsDamageInsteadOfEndingTheProcess_data();
    void jpegDecoderReportsDamageInsteadOfEndingTheProcess();
};

// Each row holds one definition and the pieces of text its error must contain. A new kind of
// refusal needs only a new row, and its first piece should be the place at fault, such as "Test:
// Edit1" for a control or "Test" for the window itself.
void Loader::brokenDefinitionsSayWhatAndWhere_data()
{
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<QStringList>("message");
    const auto window = [](const QString& controls, const QString& extra = {}) { return WindowJson(controls, extra); };
    // A text that does not parse yields no window name, so the message is only expected to speak
    // of a window.
    QTest::newRow("not JSON") << QByteArray("{\"name\": \"Test\", ") << QStringList{"window", "not valid JSON"};
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringList{"must be a JSON object"};
    QTest::newRow("no caption") << QByteArray(R"({"name": "Test"})") << QStringList{"Test", "\"caption\" is missing"};
    // The control is otherwise complete, with a name, a place and a size, so that the refusal is
    // about its kind and not about a missing property. The rows below follow the same pattern.
    QTest::newRow("unknown kind")
        << window(R"({"name": "Thing1", "kind": "TTrackBar", "left": 0, "top": 0, "width": 1, "height": 1})")
        << QStringList{"Test: Thing1", "unknown kind \"TTrackBar\""};
    QTest::newRow("unknown property")
        << window(R"({"name": "Edit1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1, "colour": 1})")
        << QStringList{"Test: Edit1", "unknown property \"colour\""};
    // The 8 stands in quotes: a text that looks like a number is not converted.
    QTest::newRow("wrong type")
        << window(R"({"name": "Edit1", "kind": "TEdit", "left": "8", "top": 0, "width": 1, "height": 1})")
        << QStringList{"Test: Edit1", "\"left\" must be a whole number"};
    // Out of range for an int, or not whole: refused before any conversion.
    for (const char* number :
         {"111111111111111", "-111111111111111", "2147483648", "1e300", "-1e300", "100001", "-100001", "2.5"})
        QTest::addRow("left %s", number)
            << window(QStringLiteral(
                          R"({"name": "Edit1", "kind": "TEdit", "left": %1, "top": 0, "width": 1, "height": 1})")
                          .arg(QLatin1String(number)))
            << QStringList{"Test: Edit1", "\"left\" must be a whole number"};
    QTest::newRow("items not texts")
        << window(
               R"({"name": "Group1", "kind": "TRadioGroup", "left": 0, "top": 0, "width": 9, "height": 9, "caption": "", "items": [1]})")
        << QStringList{"Test: Group1", "\"items\" must be a list of texts"};
    // Controls are found by name, so a second Edit1 would leave it open which of the two is meant.
    QTest::newRow("two controls, one name")
        << window(R"({"name": "Edit1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1},
                     {"name": "Edit1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1})")
        << QStringList{"Test: Edit1", "same name"};
    QTest::newRow("missing text")
        << window(
               R"({"name": "Memo1", "kind": "TMemo", "left": 0, "top": 0, "width": 9, "height": 9, "lines": "nowhere.txt"})")
        << QStringList{"Test: Memo1", "nowhere.txt is missing"};
    QTest::newRow("formula without its rendering")
        << window(
               R"({"name": "Memo2", "kind": "TMemo", "left": 0, "top": 0, "width": 9, "height": 9, "lines": "unrendered.txt"})")
        << QStringList{"Test: Memo2", "the formula $x^{99}$ has no rendering"};
    QTest::newRow("dollar that opens no formula")
        << window(
               R"({"name": "Memo3", "kind": "TMemo", "left": 0, "top": 0, "width": 9, "height": 9, "lines": "open-dollar.txt"})")
        << QStringList{"Test: Memo3", "a dollar sign opens no formula"};
    QTest::newRow("figure without its rendering")
        << window(
               R"({"name": "Memo4", "kind": "TMemo", "left": 0, "top": 0, "width": 9, "height": 9, "lines": "unrendered-figure.txt"})")
        << QStringList{"Test: Memo4", "the figure nowhere has no rendering figures/nowhere.png"};
    QTest::newRow("figure line that names no figure")
        << window(
               R"({"name": "Memo5", "kind": "TMemo", "left": 0, "top": 0, "width": 9, "height": 9, "lines": "figure-line.txt"})")
        << QStringList{"Test: Memo5", "line 2 is not a figure of the form [[figure NAME: What it shows.]]"};
    // Both the caption and an answer hold a formula; the message is expected to quote the one in
    // the caption.
    QTest::newRow("question with a formula without its rendering")
        << window(
               R"({"name": "Group2", "kind": "TRadioGroup", "left": 0, "top": 0, "width": 9, "height": 9, "caption": "$(1 + 2a)^9$", "items": ["$a$"]})")
        << QStringList{"Test: Group2", "the formula $(1 + 2a)^9$ has no rendering"};
    // A complete question with room for one more property, so the rows that use it differ only in
    // what they put there.
    const QString question =
        R"({"name": "Group3", "kind": "TRadioGroup", "left": 0, "top": 0, "width": 9, "height": 9, "caption": "", "items": ["a"], %1})";
    QTest::newRow("missing solution") << window(question.arg(R"("solution": "nowhere.txt")"))
                                      << QStringList{"Test: Group3", "the solution nowhere.txt is missing"};
    QTest::newRow("solution without its lesson")
        << window(question.arg(R"("solution": "solution-without-lesson.txt")"))
        << QStringList{"Test: Group3", "solution-without-lesson.txt does not start with the line \"Урок: \""};
    QTest::newRow("solution without steps") << window(question.arg(R"("solution": "solution-without-steps.txt")"))
                                            << QStringList{"Test: Group3", "solution-without-steps.txt has no steps"};
    QTest::newRow("solution with a formula without its rendering")
        << window(question.arg(R"("solution": "solution-unrendered.txt")"))
        << QStringList{"Test: Group3", "the formula $x^{99}$ has no rendering"};
    // A question may name a handler too, and it is refused in the same words as that of a button,
    // even though this question has no solution.
    QTest::newRow("missing handler of a solution's link")
        << window(question.arg(R"("onLessonClick": "NowhereClick")"))
        << QStringList{"Test: Group3", "handler NowhereClick does not exist"};
    // Edit1 does exist in the window, so finding the name is not enough: its kind must fit as
    // well. The message names Image4, the control that refers, and not the one referred to.
    QTest::newRow("picture beside what is no question")
        << window(R"({"name": "Edit1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1},
                     {"name": "Image4", "kind": "TImage", "left": 0, "top": 0, "width": 9, "height": 9, "picture": "quarters-12x8.jpg", "question": "Edit1"})")
        << QStringList{"Test: Image4", "the question Edit1 is not a TRadioGroup of this window"};
    QTest::newRow("missing picture")
        << window(
               R"({"name": "Image1", "kind": "TImage", "left": 0, "top": 0, "width": 9, "height": 9, "picture": "nowhere.jpg"})")
        << QStringList{"Test: Image1", "nowhere.jpg is missing"};
    // Here and in the next row only the file and the fact that it is broken are compared. The
    // decoder's reasons have their own test in everyKindOfPictureIsCheckedAsItDecodes.
    QTest::newRow("picture that is no JPEG")
        << window(
               R"({"name": "Image2", "kind": "TImage", "left": 0, "top": 0, "width": 9, "height": 9, "picture": "garbage.jpg"})")
        << QStringList{"Test: Image2", "garbage.jpg is broken"};
    QTest::newRow("truncated picture")
        << window(
               R"({"name": "Image3", "kind": "TImage", "left": 0, "top": 0, "width": 9, "height": 9, "picture": "truncated.jpg"})")
        << QStringList{"Test: Image3", "truncated.jpg is broken"};
    // The place marker follows a comma, so it must be filled with at least one property; left
    // empty, the text would fail as invalid JSON before the frame is looked at.
    const QString frame = R"({"name": "Image5", "kind": "TImage", "left": 0, "top": 0, "width": 9, "height": 9, %1})";
    QTest::newRow("frame with a picture and formulas")
        << window(frame.arg(R"("picture": "quarters-12x8.jpg", "formulas": "formulas-unrendered.txt")"))
        << QStringList{"Test: Image5", "a picture frame holds either a picture or formulas"};
    // Setting stretch keeps the JSON valid while giving the frame nothing to show.
    QTest::newRow("frame with neither") << window(frame.arg(R"("stretch": true)"))
                                        << QStringList{"Test: Image5", "either a picture or formulas"};
    QTest::newRow("stretched formulas") << window(
                                               frame.arg(R"("formulas": "formulas-unrendered.txt", "stretch": true)"))
                                        << QStringList{"Test: Image5", "formulas are drawn in their own proportions"};
    QTest::newRow("formulas with words") << window(frame.arg(R"("formulas": "formulas-with-words.txt")"))
                                         << QStringList{
                                                "Test: Image5",
                                                "each line of formulas-with-words.txt is one displayed formula"};
    // A displayed formula is quoted with its double dollar signs, where one within a text has
    // single ones.
    QTest::newRow("formula of a picture without its rendering")
        << window(frame.arg(R"("formulas": "formulas-unrendered.txt")"))
        << QStringList{"Test: Image5", "the formula $$x^{99}$$ has no rendering"};
    // The ending @5x in a name promises a picture drawn at five times its size, so both sides must
    // divide by 5. A picture of 12 by 8 pixels does not.
    QTest::newRow("picture not rendered at the scale its name says")
        << window(frame.arg(R"("picture": "quarters-12x8@5x.jpg")"))
        << QStringList{"Test: Image5", "the picture quarters-12x8@5x.jpg is not 5 times a size in pixels"};
    // If the colour replaced here were no longer in what WindowJson writes, nothing would change,
    // the definition would be accepted and the row would fail. The colour belongs to the window,
    // so no control is named.
    QTest::newRow("unknown colour") << WindowJson({}).replace("clBtnFace", "clPink")
                                    << QStringList{"Test", "unknown colour \"clPink\""};
    // The extra text is set in after other properties of the window, hence the comma at its start.
    QTest::newRow("menu bar that is no menu")
        << window(R"({"name": "Edit1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1})",
                  R"(, "menu": "Edit1")")
        << QStringList{"Test", "Edit1 is not a TMainMenu"};
    // The item at fault is named, and not the menu that holds it.
    QTest::newRow("menu item without caption")
        << window(R"({"name": "Menu1", "kind": "TMainMenu", "items": [{"name": "item1"}]})")
        << QStringList{"Test: item1", "\"caption\" is missing"};
    // The window's own name is what is wrong, so it cannot serve as the place; the message says
    // "window" and quotes the name.
    QTest::newRow("name that is no name") << WindowJson({}).replace("\"name\": \"Test\"", "\"name\": \"Te st\"")
                                          << QStringList{"window", "\"Te st\" is not a name"};
    // The raw string leaves the escapes to the JSON parser, which turns them into real control
    // characters. As the name is unusable, the control is given by its position, #1, and the
    // characters are written out as \x00 and \x1F, so that they cannot garble the message.
    QTest::newRow("control characters in a name")
        << window(QStringLiteral(
               R"({"name": "A\u0000\u001fB", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1})"))
        << QStringList{"Test: control #1", "\"A\\x00\\x1FB\" is not a name"};
    // The space rules this text out as a name at all, unlike the next row, where the name is well
    // formed but nothing answers to it.
    QTest::newRow("handler that is no name")
        << window(kButton.arg("do it")) << QStringList{"Test: Button1", "\"do it\" is not the name of a handler"};
    QTest::newRow("missing handler") << window(kButton.arg("Nowhere1Click"))
                                     << QStringList{"Test: Button1", "handler Nowhere1Click does not exist"};
    QTest::newRow("missing handler of a menu item")
        << window(
               R"({"name": "Menu1", "kind": "TMainMenu", "items": [{"name": "item1", "caption": "x", "onClick": "item1Click"}]})")
        << QStringList{"Test: item1", "handler item1Click does not exist"};
}

// Building the form and calling Loaded both stand inside the try, because a definition may be
// refused in either step.
void Loader::brokenDefinitionsSayWhatAndWhere()
{
    QFETCH(QByteArray, definition);
    QFETCH(QStringList, message);
    try {
        TForm form(definition, DataDir());
        form.Loaded();
        // Reached only when neither step threw. QFAIL records the failure and returns.
        QFAIL("the definition was accepted");
    } catch (const FormError& error) {
        // The conversion reads the message as UTF-8, which the Cyrillic piece expected in one of
        // the rows depends on.
        const QString said = QString::fromStdString(error.what());
        for (const QString& part : message)
            QVERIFY2(said.contains(part), qPrintable(said));
        // Holds for every row, including those whose definition has control characters or refers
        // to texts of several lines.
        QVERIFY2(!said.contains('\n'), "one line");
    }
}

void Loader::bindingConnectsControlsAndHandlersByName()
{
    TBound form(WindowJson(kButton.arg("Button1Click")));
    form.Loaded();
    // The bound member tests as true only once it refers to a control; this comes first because
    // the next line reaches through it.
    QVERIFY(form.Button1);
    form.Button1->Click();
    QCOMPARE(form.clicks, 1);

    // A control the class declares but the definition lacks, or has as
    // another kind, is a broken definition too.
    for (const QString& controls :
         {QString(),
          QStringLiteral(R"({"name": "Button1", "kind": "TEdit", "left": 0, "top": 0, "width": 1, "height": 1})")}) {
        // Loaded is not called here: the exception has to come from the constructor. The two cases
        // are no control at all, and one with the right name but of kind TEdit; both get the same
        // message.
        try {
            TBound broken(WindowJson(controls));
            QFAIL("a missing control was accepted");
        } catch (const FormError& error) {
            QVERIFY2(QString(error.what()).contains("Test: control Button1 is missing"), error.what());
        }
    }
}

// Each limit is tried from both sides: the largest value allowed must work, and the value one
// higher must be refused with a message that names the control.
void Loader::limitsHoldAtTheLimitAndRefuseOnePast_data()
{
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QStringList>("refusal"); // empty: the window is built and painted
    QTest::newRow("1000 controls") << Labels(1000) << QStringList();
    QTest::newRow("1001 controls") << Labels(1001)
                                   << QStringList{"Test: Label1001", "more than 1000 controls in one window"};
    // The limit is on the frame and not on the small picture in it, so it is expected to be the
    // same whether the picture is stretched or not.
    for (const bool stretch : {true, false}) {
        const char* how = stretch ? "stretched" : "unstretched";
        QTest::addRow("%s frame 4000 x 4000", how) << Frame(4000, 4000, stretch) << QStringList();
        // Only one side is too long at a time, so a check that looked at just the width or just
        // the height would let one of the two rows through.
        for (const QSize& size : {QSize(4001, 4000), QSize(4000, 4001)})
            QTest::addRow("%s frame %d x %d", how, size.width(), size.height())
                << Frame(size.width(), size.height(), stretch)
                << QStringList{"Test: Image1", "a picture frame is at most 4000 by 4000 pixels"};
    }
}

void Loader::limitsHoldAtTheLimitAndRefuseOnePast()
{
    QFETCH(QString, controls);
    QFETCH(QStringList, refusal);
    try {
        const std::unique_ptr<TForm> form = MakeForm(controls);
        // Getting here means the window was built, which is right only for a row without an
        // expected refusal.
        QVERIFY2(refusal.isEmpty(), "a window past the limit was accepted");
        // Building a window does not show that its pictures can be made at the largest size, so
        // each one is prepared here. The cast gives null for controls of other kinds, which are
        // passed over.
        for (TObject* component : form->Components())
            if (auto* picture = dynamic_cast<TImage*>(component))
                picture->PreparePicture();
        // Grabbing renders the window into a picture without showing it, so painting a thousand
        // labels or a frame of 4000 by 4000 is tried as well.
        QVERIFY(!form->Window()->grab().isNull());
    } catch (const FormError& error) {
        // An exception on a row at the limit is a failure, and the message it carried is shown as
        // the reason.
        QVERIFY2(!refusal.isEmpty(), error.what());
        for (const QString& part : refusal)
            QVERIFY2(QString(error.what()).contains(part), error.what());
    }
}

void Loader::everyKindOfPictureIsCheckedAsItDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // empty: checked, and decodes at 12 x 8
    const QByteArray baseline = DataFile("quarters-12x8.jpg");
    // The rows below cut and change this picture at fixed places, so without it the table is given
    // up here.
    QVERIFY(!baseline.isEmpty());
    QTest::newRow("baseline") << baseline << QString();
    // The name serves both as the start of the file name and as the tag of the row; the test looks
    // for the tag "grey" when it compares colours.
    for (const char* kind : {"grey", "progressive", "arithmetic", "restart"})
        QTest::newRow(kind) << DataFile(QStringLiteral("%1-12x8.jpg").arg(kind)) << QString();
    // The length is given because the text starts with zero bytes, at which a plain C string would
    // end: 2 zeros, 8 letters and the FF make 11.
    QTest::newRow("bytes after the end") << baseline + QByteArray("\0\0trailing\xFF", 11) << QString();
    QByteArray later = baseline;
    // Proves that the JFIF header lies where the next line expects it: the twelfth byte, at index
    // 11, is the major version.
    QVERIFY(later.startsWith(QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01", 12)));
    later[11] = 2; // JFIF 2.01: libjpeg warns, the picture is fine
    QTest::newRow("JFIF 2.01") << later << QString();

    // ImageMagick stores CMYK as YCCK.
    QTest::newRow("CMYK") << DataFile("cmyk-12x8.jpg") << "colours in YCCK with 4 components cannot be shown";
    QByteArray restart = DataFile("restart-12x8.jpg");
    // Restart markers run from FF D0 to FF D7 and then start again. Exactly one FF D0 means that
    // the replacement changes one marker, so number 3 stands where number 0 is due.
    QCOMPARE(restart.count("\xFF\xD0"), 1);
    restart.replace("\xFF\xD0", "\xFF\xD3");
    QTest::newRow("restart out of order") << restart << "restart marker 3 where 0 belongs";
    QByteArray deeper = baseline;
    // FF C0 opens the baseline frame header: two bytes of marker, two of length, then the sample
    // precision at offset 4. Had the search failed, its -1 would make the change below hit an
    // unrelated byte, hence the check.
    const qsizetype frame = deeper.indexOf("\xFF\xC0");
    QVERIFY(frame > 0);
    deeper[frame + 4] = 12;
    QTest::newRow("12-bit samples") << deeper << "precision 12";
    // The last two bytes are the end-of-image marker; all the compressed data before it is still
    // there.
    QTest::newRow("no end marker") << baseline.left(baseline.size() - 2)
                                   << "the picture is cut short (no end-of-image marker)";
}

// What the start-up check accepts decodes, and what it refuses does not.
void Loader::everyKindOfPictureIsCheckedAsItDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    // An empty array would also be refused, so a data file that cannot be read has to fail here
    // rather than be taken for a broken picture.
    QVERIFY(!bytes.isEmpty());
    QSize size;
    std::string why;
    const bool checked = CheckJpeg(bytes, &size, &why);
    QCOMPARE(checked, refusal.isEmpty());
    // An empty text is contained in any other, so for a good picture this passes whatever is in
    // the reason, even a warning.
    QVERIFY2(QString::fromStdString(why).contains(refusal), why.c_str());
    // Emptied so that a failure below shows what the decoder said and not what is left from the
    // check.
    why.clear();
    const QImage image = DecodeJpeg(bytes, &why);
    // The two must differ: with no refusal expected the image may not be null, and with one it
    // must be.
    QVERIFY2(image.isNull() != refusal.isEmpty(), why.c_str());
    if (!checked)
        return;
    QCOMPARE(image.size(), QSize(12, 8));
    // Every good picture here is red top left, white top right and blue
    // bottom right (in greys in the grey one): each colour lands in its own
    // channel, opaque.
    const QColor topLeft = image.pixelColor(2, 2), topRight = image.pixelColor(9, 2),
                 bottomRight = image.pixelColor(9, 5);
    for (const QColor& colour : {topLeft, topRight, bottomRight})
        QCOMPARE(colour.alpha(), 255);
    // JPEG is lossy, so colours are compared with bounds and not exactly.
    QVERIFY(std::min({topRight.red(), topRight.green(), topRight.blue()}) > 230);
    // The tag is a plain character pointer; comparing it with a byte array compares the letters
    // and not the addresses.
    if (QTest::currentDataTag() == QByteArrayLiteral("grey")) {
        // In grey, only brightness is left. By the usual JPEG weights pure red comes to about
        // 0.299 x 255 = 76 and pure blue to about 0.114 x 255 = 29, so red stays below 120 and
        // blue is darker still.
        QVERIFY(topLeft.red() == topLeft.green() && topLeft.green() == topLeft.blue() && topLeft.red() < 120);
        QVERIFY(bottomRight.red() == bottomRight.blue() && bottomRight.red() < topLeft.red());
    } else {
        // With red and blue swapped, this corner would come out blue and the one below red.
        QVERIFY2(topLeft.red() > 200 && topLeft.green() < 60 && topLeft.blue() < 60, qPrintable(topLeft.name()));
        QVERIFY2(bottomRight.blue() > 200 && bottomRight.red() < 60 && bottomRight.green() < 60,
                 qPrintable(bottomRight.name()));
    }
}

// A picture damaged inside its compressed data passes the check at start-up;
// decoding it then says so in the start-up check's words.
void Loader::pictureThatFailsOnlyWhenDecodedIsReportedWithWindowAndControl()
{
    QTemporaryDir folder;
    QByteArray scrambled = DataFile("quarters-12x8.jpg");
    // The first 700 bytes stay, and so do the last two, the end marker. The picture therefore
    // still looks whole from outside, and the damage shows only when the data between is decoded.
    for (qsizetype i = 700; i < scrambled.size() - 2; ++i)
        scrambled[i] = char(0xFF);
    QFile file(folder.filePath("scrambled.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(scrambled) == scrambled.size());
    // Closing writes out what is still buffered, so the form finds the complete file.
    file.close();
    // That this line does not throw is part of the test: the check at start-up accepts the
    // picture.
    TForm form(WindowJson(Frame(12, 8, false).replace("quarters-12x8.jpg", "scrambled.jpg")), folder.path());

    std::ostringstream said;
    // Error output goes to a string for the one call that decodes. The old buffer is put back
    // before the first QVERIFY, which may leave the function, since cerr would otherwise point
    // into a stream that no longer exists.
    std::streambuf* const before = std::cerr.rdbuf(said.rdbuf());
    const bool shown = !Control<TImage>(form, "Image1")->Picture().isNull();
    std::cerr.rdbuf(before);
    QVERIFY(!shown);
    QVERIFY2(said.str().starts_with("matematika: Test: Image1: the picture scrambled.jpg is broken: "),
             said.str().c_str());
}

// A row with a default QSize, which is not valid, expects a refusal.
void Loader::jpegDecoderReportsDamageInsteadOfEndingTheProcess_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QFile good(DataDir() + "/quarters-12x8.jpg");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray jpeg = good.readAll();
    QTest::newRow("good") << jpeg << QSize(12, 8);
    QTest::newRow("empty") << QByteArray() << QSize();
    // The first 20 bytes are the start marker (2) and the JFIF segment (2 of marker and 16 of
    // content), so the data ends cleanly between two segments, before any frame.
    QTest::newRow("header only") << jpeg.left(20) << QSize();
    QTest::newRow("cut in the scan") << jpeg.left(jpeg.size() - 150) << QSize();
    QTest::newRow("no end marker") << jpeg.left(jpeg.size() - 2) << QSize();
    QByteArray scrambled = jpeg;
    for (int i = 700; i < scrambled.size() - 2; ++i)
        scrambled[i] = char(0xFF);
    QTest::newRow("scrambled scan") << scrambled << QSize();
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    QVERIFY(frame > 0);
    // After the precision at offset 4 come the height and the width, two bytes each. At four bytes
    // a pixel this size would need about 17 GB, so it must end in a refusal with a reason.
    huge.replace(frame + 5, 4, QByteArray("\xFF\xF0\xFF\xF0", 4)); // 65520 x 65520
    QTest::newRow("huge dimensions") << huge << QSize();
    QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QSize();
}

// By default libjpeg ends the process on a fatal error, so it is already part of the test that
// DecodeJpeg returns at all for the damaged rows.
void Loader::jpegDecoderReportsDamageInsteadOfEndingTheProcess()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    std::string error;
    const QImage image = DecodeJpeg(bytes, &error);
    if (size.isValid()) {
        QCOMPARE(image.size(), size);
        QVERIFY(error.empty());
    } else {
        QVERIFY(image.isNull());
        // A null image alone is not enough: the caller needs a reason to put in its message.
        QVERIFY2(!error.empty(), "a reason is given");
    }
}

// The test class is defined in this source file, so its generated meta-object code must be
// included here too, or the program does not link.
QTEST_MAIN(Loader)
#include "tst_loader.moc"
