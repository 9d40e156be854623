/*
 * Turns a JSON window definition into widgets and named components, throwing FormError at the
 * first fault. Build parses the bytes; BuildWindow makes the scroller and its canvas and passes
 * each control object to BuildControl, which hands menus on to BuildMenu; Finish then settles
 * stacking, tab order and canvas size. Each JSON object is read through Fields, which refuses
 * unknown keys at once and missing or mistyped values as they are asked for. Handlers are not
 * bound here: each onClick name is queued in the form's pending_ with the address of its event.
 */
#include "FormBuilder.h"

#include "FormWindow.h"
#include "Jpeg.h"
#include "Look.h"
#include "PlainText.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TMenu.h"
#include "TRadioGroup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// A definition's width and height include the window frame, so BuildWindow takes these off to get
// the size of the content.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;
constexpr int kMenuBarHeight = 19;

// Reads typed fields of one JSON object and says which one is wrong.
class Fields {
  public:
    // Refusing unknown keys up front makes a misspelt optional property an error; otherwise its
    // default would be used silently.
    Fields(const QJsonObject& object, std::string where, std::set<QString> allowed)
        : object_(object), where_(std::move(where))
    {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!allowed.count(it.key()))
                throw FormError(where_ + ": unknown property \"" + S(it.key()) + "\"");
    }

    bool Has(const char* key) const { return object_.contains(QLatin1String(key)); }

    std::string Text(const char* key) const
    {
        const QJsonValue value = Required(key);
        if (!value.isString())
            Wrong(key, "a text");
        return S(value.toString());
    }

    // The fallback stands in for an absent key only: a key that is present with the wrong type,
    // null included, still throws.
    std::string TextOr(const char* key, const std::string& fallback) const { return Has(key) ? Text(key) : fallback; }

    int Number(const char* key) const
    {
        const QJsonValue value = Required(key);
        // Both limits, -100000 and 100000, are allowed. A value of 12.0 is read as 12, while 12.5
        // is refused.
        const double number = value.toDouble(0.5);
        if (!value.isDouble() || number != static_cast<int>(number) || number < -100000 || number > 100000)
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

    QJsonArray Objects(const char* key) const
    {
        // An absent list counts as an empty one here, unlike in Texts, where the key is required.
        const QJsonValue value = Has(key) ? object_.value(QLatin1String(key)) : QJsonValue(QJsonArray());
        if (!value.isArray())
            Wrong(key, "a list");
        // Checking each item here lets callers use toObject() on them without a test of their own.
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
        // Without this test an absent key would read as an undefined value and be reported as one
        // of the wrong type.
        if (!Has(key))
            throw FormError(where_ + ": property \"" + key + "\" is missing");
        return object_.value(QLatin1String(key));
    }

    // Since this never returns, the readers above can convert the value right after their check.
    [[noreturn]] void Wrong(const char* key, const char* expected) const
    {
        throw FormError(where_ + ": property \"" + key + "\" must be " + expected);
    }

    // Only a reference is kept, so the JSON object must outlive this reader. A temporary will do
    // only when the reader is used up within the same expression.
    const QJsonObject& object_;
    std::string where_;
};

QFont FontOf(const QJsonObject& font, const std::string& where)
{
    // The charset is checked against the two accepted names but does not reach the font. Name and
    // height are required, and bold is false when absent.
    Fields fields(font, where + ": font", {"name", "height", "bold", "charset"});
    const std::string charset = fields.TextOr("charset", "DEFAULT_CHARSET");
    if (charset != "DEFAULT_CHARSET" && charset != "RUSSIAN_CHARSET")
        throw FormError(where + ": font: unknown charset \"" + charset + "\"");
    const int height = fields.Number("height");
    // Only zero is refused; a negative height is passed on with its sign.
    if (height == 0)
        throw FormError(where + ": font: height must not be 0");
    return DefinitionFont(fields.Text("name"), height, fields.Flag("bold", false));
}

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

// A text file holds one line per LF-terminated line.
std::vector<std::string> LinesOf(const QByteArray& bytes)
{
    // Only one final LF is dropped, so "a\nb\n" gives two lines and "a\n\n" gives "a" and an empty
    // line. An empty file gives a single empty line.
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(S(line));
    return lines;
}

} // namespace

FormBuilder::FormBuilder(TForm& form, QString contentRoot) : form_(form), root_(std::move(contentRoot)) {}

// Messages read "window name: control: fault"; an empty where leaves out the middle part for
// faults of the window itself.
void FormBuilder::Fail(const std::string& where, const std::string& what) const
{
    throw FormError(formName_ + (where.empty() ? "" : ": " + where) + ": " + what);
}

void FormBuilder::Build(const QByteArray& definition)
{
    // The definition's own name is not known yet, so faults found before it is read are reported
    // under the form's present name, or "window" if it has none.
    formName_ = form_.Name().empty() ? "window" : form_.Name();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(definition, &error);
    if (error.error != QJsonParseError::NoError)
        Fail("", "the definition is not valid JSON (" + S(error.errorString()) + " at offset " +
                     std::to_string(error.offset) + ")");
    if (!document.isObject())
        Fail("", "the definition must be a JSON object");
    BuildWindow(document.object());
}

void FormBuilder::BuildWindow(const QJsonObject& window)
{
    const std::set<QString> properties = {"name",  "caption", "left", "top",       "width",   "height",
                                          "color", "font",    "menu", "popupMenu", "controls"};
    // The name is read through a short-lived reader, because Fields copies its message prefix when
    // constructed. The second reader below is made once formName_ is final.
    const std::string name = Fields(window, formName_, properties).Text("name");
    // A form that already has a name accepts only a definition of that name; an unnamed form takes
    // the name it finds.
    if (!form_.Name().empty() && name != form_.Name())
        Fail("", "the definition is named \"" + name + "\"");
    form_.SetName(name);
    formName_ = name;
    const Fields fields(window, formName_, properties);

    FormWindow& window_ = *form_.window_;
    window_.setWindowTitle(Q(fields.Text("caption")));
    window_.setFont(FontOf(fields.Object("font"), formName_));
    const QColor color = ColorOf(fields.Text("color"), formName_);

    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    form_.scroller_ = new ClientArea(&window_);
    form_.client_ = new QWidget;
    form_.client_->setAutoFillBackground(true);
    // Both surfaces need the colour: the canvas is only as large as its controls reach, and the
    // viewport shows wherever the canvas does not cover it.
    for (QWidget* surface : {static_cast<QWidget*>(form_.scroller_->viewport()), form_.client_}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, color);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
    // The scroller takes ownership of the canvas, which was created without a parent.
    form_.scroller_->setWidget(form_.client_);

    // Menus are stored among the controls, so all of them must be built before the menu bar and
    // the pop-up menu can be looked up by name below.
    for (const QJsonValue& control : fields.Objects("controls"))
        BuildControl(control.toObject());

    const int menuHeight = fields.Has("menu") ? kMenuBarHeight : 0;
    if (fields.Has("menu")) {
        const std::string menu = fields.Text("menu");
        // The cast gives null both for an unknown name and for a component of another kind, so one
        // message covers the two.
        auto* mainMenu = dynamic_cast<TMainMenu*>(form_.FindComponent(menu));
        if (!mainMenu)
            Fail("", "the menu bar " + menu + " is not a TMainMenu of this window");
        mainMenu->Bar()->setFixedHeight(kMenuBarHeight);
        layout->addWidget(mainMenu->Bar());
    }
    // The layout stacks from the top, so the scroller is added after the menu bar to lie below it.
    layout->addWidget(form_.scroller_);

    if (fields.Has("popupMenu")) {
        const std::string popup = fields.Text("popupMenu");
        auto* popupMenu = dynamic_cast<TPopupMenu*>(form_.FindComponent(popup));
        if (!popupMenu)
            Fail("", "the pop-up menu " + popup + " is not a TPopupMenu of this window");
        // With this policy the canvas emits a signal for a context menu request, and the position
        // it carries is in canvas coordinates, hence the mapping to the screen.
        form_.client_->setContextMenuPolicy(Qt::CustomContextMenu);
        // The lambda holds a plain pointer to a component owned by form_.components_, so that
        // component must last as long as the canvas can emit this signal.
        QObject::connect(form_.client_, &QWidget::customContextMenuRequested, form_.client_,
                         [client = form_.client_, popupMenu](const QPoint& at) {
                             popupMenu->Menu()->popup(client->mapToGlobal(at));
                         });
    }

    const int width = fields.Number("width");
    const int height = fields.Number("height");
    // At least one pixel must remain inside the frame and below the menu bar: the smallest height
    // accepted is 28 without a menu (27 + 1) and 47 with one (27 + 19 + 1).
    if (width <= kFrameWidth || height <= kFrameHeight + menuHeight)
        Fail("", "the window is too small for its frame");
    window_.move(fields.Number("left"), fields.Number("top"));
    // The menu bar is part of this size, as it sits in the same layout. A stored 408 by 327 gives
    // 400 by 300, of which a menu bar leaves 281 in height to the scroller.
    window_.resize(width - kFrameWidth, height - kFrameHeight);
    Finish();
}

// Controls, menus and menu items share one set of names, so a button and a menu item cannot both
// be called "m1".
void FormBuilder::Add(std::unique_ptr<TObject> component, const std::string& kind)
{
    const std::string& name = component->Name();
    if (form_.byName_.count(name))
        Fail(name, "a second " + kind + " of the same name");
    // byName_ holds a plain pointer to what components_ owns. It is filled before the move, which
    // leaves the unique_ptr empty.
    form_.byName_[name] = component.get();
    form_.components_.push_back(std::move(component));
}

void FormBuilder::BuildControl(const QJsonObject& control)
{
    // The name is read without Fields because every later message, including those of Fields
    // itself, needs it as a prefix.
    const QJsonValue nameValue = control.value(QLatin1String("name"));
    if (!nameValue.isString() || nameValue.toString().isEmpty())
        Fail("control #" + std::to_string(form_.components_.size() + 1), "property \"name\" must be a text");
    const std::string name = S(nameValue.toString());
    const std::string where = formName_ + ": " + name;
    // A missing kind, or one that is not a text, becomes an empty string and ends as an unknown
    // kind below.
    const std::string kind = S(control.value(QLatin1String("kind")).toString());

    // Menus have no bounds, font or tab order, so they skip the common properties and are checked
    // against a list of their own.
    if (kind == "TMainMenu" || kind == "TPopupMenu") {
        BuildMenu(control, name, kind);
        return;
    }

    std::set<QString> allowed = {"name", "kind", "left", "top", "width", "height", "visible", "tabOrder", "font"};
    const std::map<std::string, std::set<QString>> extra = {
        {"TButton", {"caption", "onClick"}},
        {"TRadioGroup", {"caption", "items", "columns", "onClick"}},
        {"TMemo", {"lines", "scrollBars"}},
        {"TLabel", {"caption"}},
        {"TEdit", {"text"}},
        {"TImage", {"picture", "stretch"}},
    };
    // This lookup also guards the chain of kinds below: its final else takes whatever is left,
    // which can only be TImage. A new kind needs both an entry in the table and a branch of its
    // own before that else.
    const auto kindFields = extra.find(kind);
    if (kindFields == extra.end())
        Fail(name, "unknown kind \"" + kind + "\"");
    allowed.insert(kindFields->second.begin(), kindFields->second.end());
    Fields fields(control, where, allowed);

    QWidget* parent = form_.client_;
    std::unique_ptr<TControl> made;
    // Points at the event inside the component, or stays null for kinds without a click. Moving
    // the unique_ptr does not move the component, so the address still holds once
    // form_.components_ owns it.
    TNotifyEvent* event = nullptr;
    if (kind == "TButton") {
        auto button = std::make_unique<TButton>(name, parent);
        button->SetCaption(fields.Text("caption"));
        event = &button->OnClick;
        made = std::move(button);
    } else if (kind == "TRadioGroup") {
        auto group = std::make_unique<TRadioGroup>(name, parent);
        group->SetCaption(fields.Text("caption"));
        group->SetItems(fields.Texts("items"));
        group->SetColumns(fields.NumberOr("columns", 1));
        event = &group->OnClick;
        made = std::move(group);
    } else if (kind == "TMemo") {
        auto memo = std::make_unique<TMemo>(name, parent);
        const std::string path = fields.Text("lines");
        // Paths in a definition are relative to the content root; the same holds for pictures
        // below.
        QFile file(root_ + QLatin1Char('/') + Q(path));
        if (!file.open(QIODevice::ReadOnly))
            Fail(name, "the text " + path + " is missing");
        memo->SetLines(LinesOf(file.readAll()));
        memo->SetScrollBars(ScrollStyleOf(fields.TextOr("scrollBars", "ssNone"), where));
        made = std::move(memo);
    } else if (kind == "TLabel") {
        auto label = std::make_unique<TLabel>(name, parent);
        made = std::move(label);
    } else if (kind == "TEdit") {
        auto edit = std::make_unique<TEdit>(name, parent);
        edit->SetText(fields.TextOr("text", ""));
        made = std::move(edit);
    } else {
        auto image = std::make_unique<TImage>(name, parent);
        const std::string path = fields.Text("picture");
        QFile file(root_ + QLatin1Char('/') + Q(path));
        if (!file.open(QIODevice::ReadOnly))
            Fail(name, "the picture " + path + " is missing");
        std::string error;
        const QImage picture = DecodeJpeg(file.readAll(), &error);
        // The decoder reports failure by a null image and puts the reason in error.
        if (picture.isNull())
            Fail(name, "the picture " + path + " is broken: " + error);
        image->SetPicture(picture);
        image->SetStretch(fields.Flag("stretch", false));
        made = std::move(image);
    }

    QWidget* widget = made->Widget();
    if (fields.Has("font"))
        widget->setFont(FontOf(fields.Object("font"), where));
    const int width = fields.Number("width");
    const int height = fields.Number("height");
    // Zero is allowed for either.
    if (width < 0 || height < 0)
        Fail(name, "width and height must not be negative");
    made->SetBounds(fields.Number("left"), fields.Number("top"), width, height);
    if (auto* label = dynamic_cast<TLabel*>(made.get()))
        label->SetCaption(fields.Text("caption"));
    // A control hidden explicitly stays hidden when its window is shown; the others appear
    // together with the window.
    widget->setVisible(fields.Flag("visible", true));
    // Kept on the widget for Finish to sort by. Controls without a stored order get -1 and so come
    // before those numbered from 0.
    widget->setProperty("tabOrder", fields.NumberOr("tabOrder", -1));
    if (event && fields.Has("onClick"))
        form_.pending_.push_back({name, fields.Text("onClick"), event});
    Add(std::move(made), kind);
}

void FormBuilder::BuildMenu(const QJsonObject& menu, const std::string& name, const std::string& kind)
{
    const std::string where = formName_ + ": " + name;
    Fields fields(menu, where, {"name", "kind", "items"});
    // Menus and their items belong to the window and not to the canvas, so they do not count when
    // the canvas is fitted to its children.
    QWidget* owner = form_.window_.get();
    std::unique_ptr<TObject> made;
    std::vector<std::unique_ptr<TMenuItem>> items;
    for (const QJsonValue& value : fields.Objects("items")) {
        // A named copy is needed because the reader below keeps only a reference to it.
        const QJsonObject itemObject = value.toObject();
        const QJsonValue itemName = itemObject.value(QLatin1String("name"));
        if (!itemName.isString() || itemName.toString().isEmpty())
            Fail(name, "a menu item without a name");
        const std::string itemWhere = formName_ + ": " + S(itemName.toString());
        Fields item(itemObject, itemWhere, {"name", "caption", "onClick"});
        auto menuItem = std::make_unique<TMenuItem>(S(itemName.toString()), owner);
        menuItem->SetCaption(item.Text("caption"));
        // As with controls, the event's address stays valid when the item's unique_ptr is moved,
        // first into items and later into the form.
        if (item.Has("onClick"))
            form_.pending_.push_back({menuItem->Name(), item.Text("onClick"), &menuItem->OnClick});
        items.push_back(std::move(menuItem));
    }
    if (kind == "TMainMenu") {
        auto mainMenu = std::make_unique<TMainMenu>(name, new QMenuBar(owner));
        // The menu receives plain pointers; ownership stays in items until the loop at the end
        // hands each item to the form.
        for (auto& item : items)
            mainMenu->Add(item.get());
        made = std::move(mainMenu);
    } else {
        auto popup = std::make_unique<TPopupMenu>(name, owner);
        for (auto& item : items)
            popup->Add(item.get());
        made = std::move(popup);
    }
    Add(std::move(made), kind);
    // Items are registered as components in their own right, so they can be found by name and must
    // not repeat any name in the window.
    for (auto& item : items)
        Add(std::move(item), "TMenuItem");
}

void FormBuilder::Finish()
{
    // Pictures and labels lie beneath every windowed control, pictures among
    // themselves in stored order; the keyboard walks the stored tab order.
    std::vector<TControl*> graphics;
    std::vector<TControl*> focusable;
    for (const auto& component : form_.components_) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (!control)
            continue;
        // Pictures and labels take no part in the tab order; every other control does.
        if (dynamic_cast<TImage*>(control) || dynamic_cast<TLabel*>(control))
            graphics.push_back(control);
        else
            focusable.push_back(control);
    }
    // Each lower() puts a widget beneath all its siblings, so the walk runs backwards. With A
    // stored before B, B is lowered first and then A, leaving A at the very bottom, B above it and
    // the windowed controls on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        (*it)->Widget()->lower();
    // A stable sort keeps controls of equal order as they were stored. Stored orders of 2, none
    // and 0 are sorted as -1, 0, 2.
    std::stable_sort(focusable.begin(), focusable.end(), [](TControl* a, TControl* b) {
        return a->Widget()->property("tabOrder").toInt() < b->Widget()->property("tabOrder").toInt();
    });
    // Qt takes the order in pairs, so each control is chained to the one before it; a list of one
    // or none needs no call.
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->Widget(), focusable[i]->Widget());
    // The first control in tab order has the focus when the window opens.
    if (!focusable.empty())
        focusable.front()->Widget()->setFocus();
    // This must follow the building of all the controls, as the canvas size is computed once from
    // their final bounds.
    form_.scroller_->FitContents();
}
