/*
 * Turns a window's JSON definition into components owned by the form, and stops with a FormError
 * at the first thing wrong. Read parses the bytes, and ReadWindow takes the window's own
 * properties and passes each entry of its controls to ReadControl, which makes the control, loads
 * the files it refers to and hands it to Add. References from one component to another are checked
 * after the whole list is read, so the order of the list does not matter to them. Handler names
 * are only queued in the form's pending_, each with the address of the event it belongs to.
 */
#include "FormBuilder.h"

#include "PlainText.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TMenu.h"
#include "TRadioGroup.h"
#include "platform/desktop/FormWindow.h"
#include "platform/desktop/Look.h"
#include "platform/embedded/ContentFile.h"
#include "platform/pictures/Jpeg.h"
#include "platform/typeset/Figure.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaPicture.h"
#include "platform/typeset/Heading.h"
#include "platform/typeset/PaneText.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace {

// Reads typed fields of one JSON object and says which one is wrong.
class Fields {
  public:
    // Checks the names of all properties before any value is read, so a misspelt optional property
    // is reported instead of quietly giving way to its default.
    Fields(const QJsonObject& object, std::string where, const std::set<QString>& allowed)
        : object_(object), where_(std::move(where))
    {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!allowed.count(it.key()))
                throw FormError(where_ + ": unknown property \"" + S(it.key()) + "\"");
    }

    // Once the window's name is known, messages name it.
    void SetWhere(std::string where) { where_ = std::move(where); }

    bool Has(const char* key) const { return object_.contains(QLatin1String(key)); }

    std::string Text(const char* key) const
    {
        const QJsonValue value = Required(key);
        if (!value.isString())
            Wrong(key, "a text");
        return S(value.toString());
    }

    // The fallback stands in for an absent property only; one that is there with the wrong type
    // still throws, here as in NumberOr and Flag.
    std::string TextOr(const char* key, const std::string& fallback) const { return Has(key) ? Text(key) : fallback; }

    int Number(const char* key) const
    {
        const QJsonValue value = Required(key);
        // 12 and 12.0 both give 12, while 12.5 and the text "12" are refused. The default of 0.5
        // is not whole, so a value of another type cannot pass for a number.
        const double number = value.toDouble(0.5);
        // In range before converting: a conversion out of range is undefined.
        if (!value.isDouble() || number < -100000 || number > 100000 || number != std::trunc(number))
            Wrong(key, "a whole number");
        return static_cast<int>(number);
    }

    int NumberOr(const char* key, int fallback) const { return Has(key) ? Number(key) : fallback; }

    bool Flag(const char* key, bool fallback) const
    {
        if (!Has(key))
            return fallback;
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isBool())
            Wrong(key, "true or false");
        return value.toBool();
    }

    std::vector<std::string> Texts(const char* key) const
    {
        const QJsonValue value = Required(key);
        if (!value.isArray())
            Wrong(key, "a list of texts");
        std::vector<std::string> texts;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString())
                Wrong(key, "a list of texts");
            texts.push_back(S(item.toString()));
        }
        return texts;
    }

    // Unlike Texts, an absent property counts as an empty list: a window may leave out its
    // controls and a menu its items.
    QJsonArray Objects(const char* key) const
    {
        const QJsonValue value = Has(key) ? object_.value(QLatin1String(key)) : QJsonValue(QJsonArray());
        if (!value.isArray())
            Wrong(key, "a list");
        for (const QJsonValue& item : value.toArray())
            if (!item.isObject())
                Wrong(key, "a list of objects");
        return value.toArray();
    }

    QJsonObject Object(const char* key) const
    {
        const QJsonValue value = Required(key);
        if (!value.isObject())
            Wrong(key, "an object");
        return value.toObject();
    }

  private:
    QJsonValue Required(const char* key) const
    {
        if (!Has(key))
            throw FormError(where_ + ": property \"" + key + "\" is missing");
        return object_.value(QLatin1String(key));
    }

    // Declared noreturn because the callers go straight on to convert the value after their check.
    [[noreturn]] void Wrong(const char* key, const char* expected) const
    {
        throw FormError(where_ + ": property \"" + key + "\" must be " + expected);
    }

    // A reference, not a copy: the JSON object must outlive this reader.
    const QJsonObject& object_;
    std::string where_;
};

// Names of windows, controls and handlers are identifiers, as in code.
bool IsIdentifier(const std::string& name)
{
    // The empty name goes first, since front() needs a character. The cast matters for bytes above
    // 127, which could be negative as char and are outside what isdigit accepts.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return c == '_' || std::isalnum(c); });
}

// Only the form of the name is checked here; whether such a handler exists is not known while the
// definition is read.
std::string Handler(const Fields& fields, const std::string& where, const char* event = "onClick")
{
    const std::string handler = fields.Text(event);
    if (!IsIdentifier(handler))
        throw FormError(where + ": \"" + handler + "\" is not the name of a handler");
    return handler;
}

QFont FontOf(const QJsonObject& font, const std::string& where)
{
    Fields fields(font, where + ": font", {"name", "height", "bold", "charset"});
    const std::string charset = fields.TextOr("charset", "DEFAULT_CHARSET");
    if (charset != "DEFAULT_CHARSET" && charset != "RUSSIAN_CHARSET")
        throw FormError(where + ": font: unknown charset \"" + charset + "\"");
    // The sign is kept: a negative height passes and reaches DefinitionFont as it stands.
    const int height = fields.Number("height");
    if (height == 0)
        throw FormError(where + ": font: height must not be 0");
    return DefinitionFont(fields.Text("name"), height, fields.Flag("bold", false));
}

// Limits far above any window of ours (some 20 controls, frames of some
// 1000 pixels) and far below what the program cannot bear: Qt paints sibling
// widgets recursively, so tens of thousands of controls overflow the stack,
// and a stretched frame holds its picture scaled to the whole frame.
constexpr int kMostControls = 1000;
constexpr int kLargestFrame = 4000;

const std::set<QString> kWindowProperties = {"name",  "caption", "left", "top",       "width",   "height",
                                             "color", "font",    "menu", "popupMenu", "controls"};

// The properties each kind of control may have.
const std::map<std::string, std::set<QString>> kControlProperties = [] {
    const std::set<QString> common = {"name",   "kind",    "left",     "top",  "width",
                                      "height", "visible", "tabOrder", "font", "description"};
    std::map<std::string, std::set<QString>> properties = {
        {"TButton", {"caption", "onClick"}},
        {"TRadioGroup", {"caption", "items", "columns", "onClick", "solution", "onLessonClick"}},
        {"TMemo", {"lines", "scrollBars"}},
        {"TLabel", {"caption"}},
        {"TEdit", {"text"}},
        {"TImage", {"picture", "formulas", "stretch", "question", "pane", "after"}},
    };
    // Each kind ends up with its own properties and the common ones, so a property for all these
    // kinds is added once, in common. The two menu kinds are not in the table, because ReadControl
    // sends them to ReadMenu before it looks here.
    for (auto& [kind, own] : properties)
        own.insert(common.begin(), common.end());
    return properties;
}();

QColor ColorOf(const std::string& name, const std::string& where)
{
    const std::optional<QColor> color = SystemColor(name);
    if (!color)
        throw FormError(where + ": unknown colour \"" + name + "\"");
    return *color;
}

TScrollStyle ScrollStyleOf(const std::string& name, const std::string& where)
{
    if (name == "ssNone")
        return TScrollStyle::ssNone;
    if (name == "ssVertical")
        return TScrollStyle::ssVertical;
    if (name == "ssHorizontal")
        return TScrollStyle::ssHorizontal;
    if (name == "ssBoth")
        return TScrollStyle::ssBoth;
    throw FormError(where + ": unknown scroll bars \"" + name + "\"");
}

// A picture named NAME@4x.jpg is rendered at four times its own size; any
// other at its own size.
int RenderedScale(const std::string& path)
{
    static const QRegularExpression scaled(QStringLiteral("@([1-8])x\\.[^./]+$"));
    const QRegularExpressionMatch match = scaled.match(QString::fromStdString(path));
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}

} // namespace

FormBuilder::FormBuilder(TForm& form, QString contentRoot) : form_(form), root_(std::move(contentRoot)) {}

// Puts the window's name in front of the message, then the control's if there is one. An empty
// where is for faults of the window itself.
void FormBuilder::Fail(const std::string& where, const std::string& what) const
{
    throw FormError(formName_ + (where.empty() ? "" : ": " + where) + ": " + what);
}

// Gives one rendering for each formula, in the order of the text. Shown depends on that order when
// it puts them back in their places.
std::vector<std::shared_ptr<const Formula>> FormBuilder::Formulas(const QString& text, const std::string& control) const
{
    const std::optional<std::vector<TextPiece>> pieces = SplitAtFormulas(text);
    if (!pieces)
        Fail(control, "a dollar sign opens no formula or a formula is left open");
    std::vector<std::shared_ptr<const Formula>> formulas;
    for (const TextPiece& piece : *pieces)
        if (piece.isFormula)
            formulas.push_back(RenderedFormula(piece.text, control));
    return formulas;
}

std::shared_ptr<const Formula> FormBuilder::RenderedFormula(const QString& source, const std::string& control) const
{
    // Formulas are not typeset here: each must already have a rendering under the content root,
    // found by its source text.
    std::shared_ptr<const Formula> formula = FindFormula(root_, source);
    if (!formula)
        Fail(control, "the formula " + S(source) + " has no rendering (scripts/render-formulas.sh makes it)");
    return formula;
}

// Makes the objects a pane shows among its text, in reading order: formulas, figures and headings.
// Plain text pieces add nothing to the list.
std::vector<std::shared_ptr<const InlineObject>> FormBuilder::PaneObjects(const QString& text, const std::string& path,
                                                                          const std::string& control) const
{
    const PaneText split = SplitPaneText(text);
    if (!split.error.isEmpty())
        Fail(control, S(split.error));
    // Figures are looked for beside the text that names them: for a text at lessons/one.txt the
    // folder is lessons under the content root.
    const QString folder = root_ + QLatin1Char('/') + QFileInfo(Q(path)).path();
    std::vector<std::shared_ptr<const InlineObject>> objects;
    for (const PanePiece& piece : split.pieces) {
        if (piece.kind == PanePiece::Kind::Formula) {
            objects.push_back(RenderedFormula(piece.text, control));
        } else if (piece.kind == PanePiece::Kind::Figure) {
            std::shared_ptr<const Figure> figure = FindFigure(folder, piece.name, piece.description);
            if (!figure)
                Fail(control, "the figure " + S(piece.name) + " has no rendering figures/" + S(piece.name) +
                                  ".png (scripts/render-pictures.sh makes it)");
            objects.push_back(std::move(figure));
        } else if (piece.kind == PanePiece::Kind::Heading) {
            // A heading is made from its own text, so unlike the other two it needs no rendering
            // and cannot fail to be found.
            objects.push_back(std::make_shared<Heading>(piece.text));
        }
    }
    return objects;
}

std::shared_ptr<const FormulaPicture> FormBuilder::FormulaLines(const std::string& path,
                                                                const std::string& control) const
{
    std::vector<std::shared_ptr<const Formula>> lines;
    for (const QString& line : QString::fromUtf8(File(path, control, "formulas")).split(QLatin1Char('\n'))) {
        // Skips blank lines, among them the empty piece that split leaves after a final newline.
        if (line.isEmpty())
            continue;
        // The count of four rules out what the two ends let through: a line of just "$$", which
        // both starts and ends with it, and two formulas on one line, which have eight dollar
        // signs.
        if (!line.startsWith(QLatin1String("$$")) || !line.endsWith(QLatin1String("$$")) ||
            line.count(QLatin1Char('$')) != 4)
            Fail(control, "each line of " + path + " is one displayed formula, between $$ and $$: " + S(line));
        // The line is looked up with its dollar signs, as part of the source.
        lines.push_back(RenderedFormula(line, control));
    }
    if (lines.empty())
        Fail(control, path + " holds no formula");
    return std::make_shared<const FormulaPicture>(std::move(lines));
}

// Captions and items are plain strings that cannot hold a drawn formula, so each formula is
// replaced by its linear form and the text around it stays as written.
std::string FormBuilder::Shown(const std::string& text, const std::string& control) const
{
    const QString source = Q(text);
    if (!source.contains(QLatin1Char('$')))
        return text;
    std::vector<std::shared_ptr<const Formula>> formulas = Formulas(source, control);
    // Formulas has just split the same text and would have thrown if that failed, so there is a
    // value to take here.
    const std::vector<TextPiece> pieces = *SplitAtFormulas(source);
    QString shown;
    // Moves on by one at each formula piece. Both lists come from the same text, so it cannot run
    // past the end.
    auto next = formulas.begin();
    for (const TextPiece& piece : pieces)
        shown += piece.isFormula ? (*next++)->Linear() : piece.text;
    return S(shown);
}

std::vector<std::string> FormBuilder::Shown(std::vector<std::string> texts, const std::string& control) const
{
    for (std::string& text : texts)
        text = Shown(text, control);
    return texts;
}

QByteArray FormBuilder::File(const std::string& path, const std::string& control, const char* what) const
{
    std::optional<QByteArray> contents = ReadContentFile(root_ + QLatin1Char('/') + Q(path));
    if (!contents)
        Fail(control, std::string("the ") + what + " " + path + " is missing");
    return *std::move(contents);
}

void FormBuilder::Read(const QByteArray& definition)
{
    // The name in the definition is not known yet, so messages about broken JSON use the form's
    // own name, or "window" if it has none.
    formName_ = form_.Name().empty() ? "window" : form_.Name();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(definition, &error);
    if (error.error != QJsonParseError::NoError)
        Fail("", "the definition is not valid JSON (" + S(error.errorString()) + " at offset " +
                     std::to_string(error.offset) + ")");
    if (!document.isObject())
        Fail("", "the definition must be a JSON object");
    ReadWindow(document.object());
}

void FormBuilder::ReadWindow(const QJsonObject& window)
{
    Fields fields(window, formName_, kWindowProperties);
    const std::string name = fields.Text("name");
    if (!IsIdentifier(name))
        Fail("", "the window's name \"" + name + "\" is not a name");
    // A form that already has a name takes only a definition of that name; one without a name
    // takes it from the definition.
    if (!form_.Name().empty() && name != form_.Name())
        Fail("", "the definition is named \"" + name + "\"");
    form_.SetName(name);
    formName_ = name;
    fields.SetWhere(formName_);

    TForm::WindowDefinition& own = form_.definition_;
    own.caption = fields.Text("caption");
    own.font = FontOf(fields.Object("font"), formName_);
    own.color = ColorOf(fields.Text("color"), formName_);
    for (const QJsonValue& control : fields.Objects("controls"))
        ReadControl(control.toObject());

    // Must follow the loop over the controls, because menus are made there and FindComponent would
    // not find them earlier. An unknown name gives null and a component of another kind fails the
    // cast, so both end in the same message.
    own.menu = fields.TextOr("menu", "");
    if (!own.menu.empty() && !dynamic_cast<TMainMenu*>(form_.FindComponent(own.menu)))
        Fail("", "the menu bar " + own.menu + " is not a TMainMenu of this window");
    own.popupMenu = fields.TextOr("popupMenu", "");
    if (!own.popupMenu.empty() && !dynamic_cast<TPopupMenu*>(form_.FindComponent(own.popupMenu)))
        Fail("", "the pop-up menu " + own.popupMenu + " is not a TPopupMenu of this window");

    // Checked last because a picture may stand before its question in the list. An empty question
    // means the picture belongs to none.
    for (const auto& component : form_.components_)
        if (auto* image = dynamic_cast<TImage*>(component.get()); image && !image->Question().empty())
            if (!dynamic_cast<TRadioGroup*>(form_.FindComponent(image->Question())))
                Fail(image->Name(), "the question " + image->Question() + " is not a TRadioGroup of this window");

    const int width = fields.Number("width");
    const int height = fields.Number("height");
    // The size includes the frame, so at least one pixel must be left inside it each way. The menu
    // bar takes height only where the window has one, which is why the menu is read before this.
    if (width <= kFrameWidth || height <= kFrameHeight + (own.menu.empty() ? 0 : kMenuBarHeight))
        Fail("", "the window is too small for its frame");
    own.outer = QRect(fields.Number("left"), fields.Number("top"), width, height);
}

// Names are unique across the whole window: controls, menus and menu items share one map.
void FormBuilder::Add(std::unique_ptr<TObject> component, const std::string& kind)
{
    const std::string& name = component->Name();
    if (form_.byName_.count(name))
        Fail(name, "a second " + kind + " of the same name");
    // The plain pointer is taken before the move, which leaves component null. The map only looks
    // components up; components_ owns them.
    form_.byName_[name] = component.get();
    form_.components_.push_back(std::move(component));
}

void FormBuilder::ReadControl(const QJsonObject& control)
{
    // The name is read by hand, ahead of the checked reader, so that later messages can say which
    // control they mean. Until it is known the control goes by a number.
    const QJsonValue nameValue = control.value(QLatin1String("name"));
    if (!nameValue.isString() || nameValue.toString().isEmpty())
        Fail("control #" + std::to_string(form_.components_.size() + 1), "property \"name\" must be a text");
    const std::string name = S(nameValue.toString());
    if (!IsIdentifier(name))
        Fail("control #" + std::to_string(form_.components_.size() + 1), "\"" + name + "\" is not a name");
    // A menu counts as one, without its items.
    if (++controls_ > kMostControls)
        Fail(name, "more than " + std::to_string(kMostControls) + " controls in one window");
    const std::string where = formName_ + ": " + name;
    // A kind that is absent or not a text becomes an empty string, which the table does not have,
    // so it is reported as unknown.
    const std::string kind = S(control.value(QLatin1String("kind")).toString());

    if (kind == "TMainMenu" || kind == "TPopupMenu") {
        ReadMenu(control, name, kind);
        return;
    }

    const auto properties = kControlProperties.find(kind);
    if (properties == kControlProperties.end())
        Fail(name, "unknown kind \"" + kind + "\"");
    // The allowed properties depend on the kind: "stretch" on a TLabel is an unknown property, not
    // one that is ignored.
    Fields fields(control, where, properties->second);

    TForm* form = &form_;
    std::unique_ptr<TControl> made;
    // Points into the control itself. The control stays where it is on the heap while its
    // unique_ptr is moved, so the address still holds after Add.
    TNotifyEvent* event = nullptr;
    if (kind == "TButton") {
        // A button's caption is taken as written; dollar signs in it are not read as formulas, as
        // they are for groups and labels.
        auto button = std::make_unique<TButton>(name, form, fields.Text("caption"));
        event = &button->OnClick;
        made = std::move(button);
    } else if (kind == "TRadioGroup") {
        std::string caption = Shown(fields.Text("caption"), name);
        auto group = std::make_unique<TRadioGroup>(name, form, std::move(caption), Shown(fields.Texts("items"), name),
                                                   fields.NumberOr("columns", 1));
        event = &group->OnClick;
        if (fields.Has("solution"))
            ReadSolution(*group, fields.Text("solution"));
        // Queued here because event carries only onClick, which is queued near the end.
        if (fields.Has("onLessonClick"))
            form_.pending_.push_back({name, Handler(fields, where, "onLessonClick"), &group->OnLessonClick});
        made = std::move(group);
    } else if (kind == "TMemo") {
        const TScrollStyle scrollBars = ScrollStyleOf(fields.TextOr("scrollBars", "ssNone"), where);
        const std::string path = fields.Text("lines");
        QByteArray text = File(path, name, "text");
        // Must come before the bytes are moved into the memo, since the objects are made from the
        // same text.
        std::vector<std::shared_ptr<const InlineObject>> objects = PaneObjects(QString::fromUtf8(text), path, name);
        made = std::make_unique<TMemo>(name, form, std::move(text), std::move(objects), scrollBars);
    } else if (kind == "TLabel") {
        made = std::make_unique<TLabel>(name, form, Shown(fields.Text("caption"), name));
    } else if (kind == "TEdit") {
        made = std::make_unique<TEdit>(name, form, fields.TextOr("text", ""));
    } else {
        // The two are equal when both are given and when neither is, so one test refuses both
        // cases.
        if (fields.Has("formulas") == fields.Has("picture"))
            Fail(name, "a picture frame holds either a picture or formulas");
        std::unique_ptr<TImage> image;
        if (fields.Has("formulas")) {
            // Even "stretch": false is refused, as the test is for the property and not its value.
            if (fields.Has("stretch"))
                Fail(name, "formulas are drawn in their own proportions and are not stretched");
            image = std::make_unique<TImage>(name, form, FormulaLines(fields.Text("formulas"), name),
                                             QSize(fields.Number("width"), fields.Number("height")));
        } else {
            const std::string path = fields.Text("picture");
            QByteArray jpeg = File(path, name, "picture");
            QSize size;
            std::string error;
            // Checking now reports a broken picture by its control and file while the definition
            // is read. It also gives the size in pixels that the scale is applied to.
            if (!CheckJpeg(jpeg, &size, &error))
                Fail(name, TImage::Broken(path, error));
            const int scale = RenderedScale(path);
            // A file marked @4x of 800 by 600 pixels has the own size 200 by 150. One 801 pixels
            // wide is refused, since the division would drop a pixel.
            if (size.width() % scale || size.height() % scale)
                Fail(name, "the picture " + path + " is not " + std::to_string(scale) + " times a size in pixels");
            image = std::make_unique<TImage>(name, form, std::move(jpeg), path, size / scale,
                                             fields.Flag("stretch", false));
        }
        image->question_ = fields.TextOr("question", "");
        image->pane_ = fields.TextOr("pane", "");
        image->after_ = fields.TextOr("after", "");
        made = std::move(image);
    }

    if (fields.Has("font"))
        made->font_ = FontOf(fields.Object("font"), where);
    const int width = fields.Number("width");
    const int height = fields.Number("height");
    // Zero is allowed. Only picture frames have the lower upper limit; other controls are held by
    // the range that Number accepts.
    if (width < 0 || height < 0)
        Fail(name, "width and height must not be negative");
    if (kind == "TImage" && (width > kLargestFrame || height > kLargestFrame))
        Fail(name, "a picture frame is at most " + std::to_string(kLargestFrame) + " by " +
                       std::to_string(kLargestFrame) + " pixels");
    made->bounds_ = QRect(fields.Number("left"), fields.Number("top"), width, height);
    made->visible_ = fields.Flag("visible", true);
    made->description_ = fields.TextOr("description", "");
    // -1 marks a control whose definition gives no tab order.
    made->tabOrder_ = fields.NumberOr("tabOrder", -1);
    // Only buttons and radio groups set event. For the other kinds the property check has already
    // refused onClick.
    if (event && fields.Has("onClick"))
        form_.pending_.push_back({name, Handler(fields, where), event});
    Add(std::move(made), kind);
}

// Splits a solution file into the lesson's name and the worked steps, and stores both in the
// question with the objects the steps show.
void FormBuilder::ReadSolution(TRadioGroup& question, const std::string& path) const
{
    // The first line names the lesson; the rest is the worked solution.
    static const QString kLessonLine = QStringLiteral("Урок: ");
    const QString text = QString::fromUtf8(File(path, question.Name(), "solution"));
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    // Without a line break firstLineEnd is -1 and left returns the whole text, so a file of one
    // line still gives its lesson and then fails for having no steps.
    const QString lesson = text.left(firstLineEnd).trimmed();
    QString solution = firstLineEnd < 0 ? QString() : text.mid(firstLineEnd + 1);
    // Drops just one line break, the one that ends the file; further blank lines stay part of the
    // solution.
    if (solution.endsWith(QLatin1Char('\n')))
        solution.chop(1);
    // A first line with nothing after "Урок: " loses its space in trimmed and so no longer starts
    // with the prefix.
    if (!lesson.startsWith(kLessonLine) || lesson.size() == kLessonLine.size())
        Fail(question.Name(), "the solution " + path + " does not start with the line \"Урок: \" and the lesson");
    if (solution.trimmed().isEmpty())
        Fail(question.Name(), "the solution " + path + " has no steps");
    // Made from exactly the string stored next, without the lesson line, so that the objects match
    // the places in the text shown. The path serves to find its figures.
    question.solutionObjects_ = PaneObjects(solution, path, question.Name());
    question.solution_ = solution;
    question.lesson_ = S(lesson.mid(kLessonLine.size()));
}

// Makes the items first, because the menu's constructor takes the list of them, and then adds the
// menu and its items to the form. Menus are one level deep: an item may have a name, a caption and
// a handler, but no items of its own.
void FormBuilder::ReadMenu(const QJsonObject& menu, const std::string& name, const std::string& kind)
{
    const std::string where = formName_ + ": " + name;
    Fields fields(menu, where, {"name", "kind", "items"});
    std::vector<std::unique_ptr<TMenuItem>> items;
    // Plain pointers for the menu, in the order of the definition; items owns the objects until
    // Add takes them over.
    std::vector<TMenuItem*> itemList;
    for (const QJsonValue& value : fields.Objects("items")) {
        const QJsonObject itemObject = value.toObject();
        const QJsonValue itemName = itemObject.value(QLatin1String("name"));
        if (!itemName.isString() || !IsIdentifier(S(itemName.toString())))
            Fail(name, "a menu item without a name");
        const std::string itemWhere = formName_ + ": " + S(itemName.toString());
        Fields item(itemObject, itemWhere, {"name", "caption", "onClick"});
        auto menuItem = std::make_unique<TMenuItem>(S(itemName.toString()), item.Text("caption"));
        // An item without a handler is allowed and queues nothing.
        if (item.Has("onClick"))
            form_.pending_.push_back({menuItem->Name(), Handler(item, itemWhere), &menuItem->OnClick});
        itemList.push_back(menuItem.get());
        items.push_back(std::move(menuItem));
    }
    if (kind == "TMainMenu")
        Add(std::make_unique<TMainMenu>(name, &form_, itemList), kind);
    else
        Add(std::make_unique<TPopupMenu>(name, &form_, itemList), kind);
    // Moving the owners leaves the items where they are, so the pointers held by the menu and by
    // pending_ stay good. An item with the name of a control is refused here as a duplicate.
    for (auto& item : items)
        Add(std::move(item), "TMenuItem");
}
