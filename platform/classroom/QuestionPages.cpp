/*
 * Shows a test's solved radio-group questions one at a time on a scrolled page that is laid out by
 * hand. The page holds no answers of its own: Choose writes to the question's group, and
 * FollowChoice reads the choice and any verdict back from it. Turning to a part runs Fill, which
 * makes the options anew, then FollowChoice, which ends in Arrange. Keys come from the options
 * through the event filter or straight to the page, and both ways meet in TakeKey. Most private
 * methods index questions_ by part_ unchecked, so their callers must first rule out an empty list.
 */
#include "QuestionPages.h"

#include "LargeOption.h"
#include "Review.h"
#include "ReviewBand.h"
#include "platform/forms/PlainText.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/typeset/InlineObject.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Plain text shows a caption's signs as they stand, and word wrap lets Arrange ask each label its
// height for a given width.
QLabel* PlainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The same test of a group as the constructor makes, so true here means at least one question
// there.
bool QuestionPages::Projects(const TForm& form)
{
    const std::vector<TObject*> components = form.Components();
    return std::any_of(components.begin(), components.end(), [](TObject* component) {
        auto* group = dynamic_cast<TRadioGroup*>(component);
        return group && group->HasSolution();
    });
}

// The page is made before the labels that take it as their parent; the scroll area owns it from
// setWidget on.
QuestionPages::QuestionPages(TForm& test, QWidget* parent)
    : ProjectorContent(parent), scroller_(new QScrollArea(this)), page_(new QWidget), heading_(PlainLabel(page_)),
      words_(PlainLabel(page_)), picture_(new QLabel(page_)), verdict_(PlainLabel(page_))
{
    for (TObject* component : test.Components())
        if (auto* group = dynamic_cast<TRadioGroup*>(component); group && group->HasSolution())
            questions_.push_back({group, nullptr});
    // Questions follow their place on the window from top to bottom, and those at the same height
    // keep the order of the components.
    std::stable_sort(questions_.begin(), questions_.end(),
                     [](const Question& a, const Question& b) { return a.group->Top() < b.group->Top(); });
    // Pictures are paired by the group's name, so the sort does not matter here. Should several
    // name one question, the last stays.
    for (TObject* component : test.Components())
        if (auto* image = dynamic_cast<TImage*>(component))
            for (Question& question : questions_)
                if (image->Question() == question.group->Name())
                    question.picture = image;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setFocusPolicy(Qt::NoFocus);
    // The scroll area does not resize the page to fit: Arrange gives it its size.
    scroller_->setWidget(page_);
    scroller_->viewport()->installEventFilter(this);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    // Fill reads the question at part_, which an empty list does not have.
    if (!questions_.empty())
        Fill();
}

QStringList QuestionPages::Parts() const
{
    QStringList parts;
    for (size_t i = 0; i < questions_.size(); ++i)
        parts << QStringLiteral("Въпрос %1").arg(i + 1);
    return parts;
}

int QuestionPages::Part() const { return part_; }

// An index outside the list is ignored, so paging past either end does nothing. The part shown is
// filled again when asked for, but PartChanged tells only of a real turn.
void QuestionPages::ShowPart(int index)
{
    if (index < 0 || index >= static_cast<int>(questions_.size()))
        return;
    const bool turned = index != part_;
    part_ = index;
    Fill();
    if (turned)
        emit PartChanged();
}

void QuestionPages::SetTextPixels(int pixels)
{
    // A font needs a pixel size above zero.
    pixels_ = std::max(1, pixels);
    Arrange();
}

void QuestionPages::Fill()
{
    const Question& question = questions_[static_cast<size_t>(part_)];
    // Line breaks and runs of blanks from the stored layout become single blanks, so the words
    // wrap to the column they get here.
    const QString words = Q(question.group->Caption()).simplified();
    heading_->setText(QStringLiteral("Въпрос %1 от %2").arg(part_ + 1).arg(questions_.size()));
    words_->setText(words);
    setAccessibleName(QStringLiteral("%1: %2").arg(heading_->text(), words));

    // The focus stays on the page as its options are made anew.
    const QWidget* focused = QApplication::focusWidget();
    // Asked before the old options are hidden, since hiding the one with the focus passes the
    // focus elsewhere.
    const bool hadFocus = focused && (focused == this || isAncestorOf(focused));
    setFocusProxy(nullptr);
    // Later: a key on an option may turn the page.
    for (LargeOption* option : options_) {
        // Hidden at once, because deletion waits for the event loop and the old options would
        // stand among the new until then.
        option->hide();
        option->deleteLater();
    }
    options_.clear();
    for (const std::string& item : question.group->Items()) {
        // The option's place in options_ before it is added, which is also its item's index in the
        // group.
        const int index = static_cast<int>(options_.size());
        auto* option = new LargeOption(Q(item).simplified(), page_);
        option->onChoose = [this, index] { Choose(index); };
        option->installEventFilter(this);
        // A child added to a parent already on screen stays hidden until it is shown.
        option->show();
        options_.push_back(option);
    }

    picture_->setVisible(question.picture != nullptr);
    picture_->clear();
    // Forgetting the drawn size makes Draw decode again even when the next picture comes out
    // equally large.
    drawn_ = QSize();
    if (question.picture)
        picture_->setAccessibleName(question.picture->Widget()->accessibleName());

    FollowChoice();
    scroller_->verticalScrollBar()->setValue(0);
    if (options_.empty())
        return;
    const int chosen = question.group->ItemIndex();
    // Focus given to the page lands on the chosen option, or on the first while the group's index
    // is -1.
    setFocusProxy(options_[static_cast<size_t>(std::max(0, chosen))]);
    if (hadFocus)
        setFocus();
}

void QuestionPages::FollowChoice()
{
    const TRadioGroup* group = questions_[static_cast<size_t>(part_)].group;
    const int chosen = group->ItemIndex();
    for (size_t i = 0; i < options_.size(); ++i)
        options_[i]->setChecked(static_cast<int>(i) == chosen);
    const ReviewBand* band = BandOf(*group);
    // Settled before Arrange, which leaves room for the verdict unless it is hidden.
    verdict_->setVisible(band != nullptr);
    if (band) {
        verdict_->setText(band->Verdict()->text());
        QPalette palette = verdict_->palette();
        palette.setColor(QPalette::WindowText, band->Right() ? kRightAnswerColor : kWrongAnswerColor);
        verdict_->setPalette(palette);
    }
    Arrange();
}

// The group changes first and the page then shows what it holds. If the change ends the review,
// BandOf finds no band and the verdict goes too.
void QuestionPages::Choose(int option)
{
    questions_[static_cast<size_t>(part_)].group->Choose(option);
    FollowChoice();
}

void QuestionPages::Step(int by)
{
    const int last = static_cast<int>(options_.size()) - 1;
    if (last < 0)
        return;
    // From the option with the focus, else from the choice; with nothing
    // chosen yet, the option with the focus is the first choice.
    const auto focused = std::find(options_.begin(), options_.end(), QApplication::focusWidget());
    const int chosen = questions_[static_cast<size_t>(part_)].group->ItemIndex();
    const int from = focused != options_.end() ? static_cast<int>(focused - options_.begin()) : chosen;
    // With four options, last is 3. With no focus on an option and no choice, from is -1: down
    // takes 0 and up takes 3. With nothing chosen and the focus on 2, either key chooses 2. With 3
    // chosen and focused, down gives 4, clamped back to 3.
    int next = by > 0 ? 0 : last;
    if (from >= 0)
        next = chosen < 0 ? from : std::clamp(from + by, 0, last);
    Choose(next);
    options_[static_cast<size_t>(next)]->setFocus();
    scroller_->ensureWidgetVisible(options_[static_cast<size_t>(next)]);
}

// True means the key is used up; false lets it go on to the option or to the base class.
bool QuestionPages::TakeKey(QKeyEvent* event)
{
    // Keys with Alt or Ctrl belong to the view around the page.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Key 1 stands for index 0, so key 3 chooses option 2. A digit beyond the last option is
        // used up without effect.
        const int option = key - Qt::Key_1;
        if (option < static_cast<int>(options_.size())) {
            Choose(option);
            options_[static_cast<size_t>(option)]->setFocus();
            scroller_->ensureWidgetVisible(options_[static_cast<size_t>(option)]);
        }
        return true;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        Step(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Step(1);
        return true;
    case Qt::Key_PageDown:
        ShowPart(part_ + 1);
        return true;
    case Qt::Key_PageUp:
        ShowPart(part_ - 1);
        return true;
    default:
        return false;
    }
}

bool QuestionPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != scroller_->viewport())
        return TakeKey(static_cast<QKeyEvent*>(event));
    // The viewport also narrows when the vertical scroll bar appears, so a page that has outgrown
    // the screen is laid out again at the width left.
    if (event->type() == QEvent::Resize && watched == scroller_->viewport())
        Arrange();
    return ProjectorContent::eventFilter(watched, event);
}

void QuestionPages::keyPressEvent(QKeyEvent* event)
{
    if (!TakeKey(event))
        ProjectorContent::keyPressEvent(event);
}

void QuestionPages::showEvent(QShowEvent* event)
{
    ProjectorContent::showEvent(event);
    // The choice or the review may have changed on the test's window while this page was hidden.
    if (!questions_.empty())
        FollowChoice();
}

// The picture grows in step with the text until the room's width or the height limit stops it.
// That limit is never below four text sizes, so a low screen does not shrink the picture to
// nothing. For a 200 by 100 picture, a room of 300 allows 1.5 and a height of 600 allows 6, so it
// becomes at most 300 by 150.
QSize QuestionPages::PictureSize(int room, int screenHeight) const
{
    const QSize shown = questions_[static_cast<size_t>(part_)].picture->OwnSize();
    if (shown.isEmpty())
        return {};
    const qreal scale = std::min({pixels_ / kStoredTextPixels, qreal(room) / shown.width(),
                                  qreal(std::max(screenHeight, 4 * pixels_)) / shown.height()});
    return (QSizeF(shown) * scale).toSize();
}

void QuestionPages::Draw(QSize size)
{
    // Decoded again for another screen's pixel ratio too, to stay sharp.
    const qreal ratio = devicePixelRatioF();
    if (size == drawn_ && picture_->pixmap().devicePixelRatio() == ratio)
        return;
    drawn_ = size;
    // Size is in layout pixels: 300 by 150 at a ratio of 2 is decoded at 600 by 300 and, with the
    // ratio set, still fills 300 by 150.
    QPixmap pixels = QPixmap::fromImage(questions_[static_cast<size_t>(part_)].picture->PictureAt(size * ratio));
    pixels.setDevicePixelRatio(ratio);
    picture_->setPixmap(pixels);
}

// Places everything from the top down, with y as the next free line. The fonts come first, because
// the heights asked for below depend on them.
void QuestionPages::Arrange()
{
    if (questions_.empty())
        return;
    QFont text = font();
    text.setPixelSize(pixels_);
    QFont bold = text;
    bold.setBold(true);
    heading_->setFont(bold);
    words_->setFont(text);
    verdict_->setFont(text);
    for (LargeOption* option : options_)
        option->setFont(text);

    const int width = scroller_->viewport()->width();
    const int margin = pixels_;
    const int inner = std::max(1, width - 2 * margin);
    int y = margin;
    const int headingHeight = heading_->heightForWidth(inner);
    heading_->setGeometry(margin, y, inner, headingHeight);
    y += headingHeight + pixels_ / 2;

    // The picture takes at most two fifths of the width, and no more than
    // the screen's height below the heading.
    const Question& question = questions_[static_cast<size_t>(part_)];
    const QSize picture =
        question.picture ? PictureSize(inner * 2 / 5, scroller_->viewport()->height() - y - margin) : QSize();
    // With inner 1000, pixels_ 40 and a picture 400 wide, the words get 560. Without a picture
    // they get the whole 1000.
    const int column = picture.isEmpty() ? inner : std::max(1, inner - picture.width() - pixels_);
    if (question.picture) {
        picture_->setGeometry(margin + inner - picture.width(), y, picture.width(), picture.height());
        Draw(picture);
    }
    // Taken before y moves on past the words, since the picture starts level with them.
    const int pictureBottom = y + picture.height();

    const int wordsHeight = words_->heightForWidth(column);
    words_->setGeometry(margin, y, column, wordsHeight);
    y += wordsHeight + pixels_ * 3 / 4;
    // An option as wide as its words: its mark does not reach far from them.
    for (LargeOption* option : options_) {
        const int optionWidth = std::min(column, option->sizeHint().width());
        const int height = option->heightForWidth(optionWidth);
        option->setGeometry(margin, y, optionWidth, height);
        y += height + pixels_ / 4;
    }
    // isHidden asks for the label's own state; isVisible would be false as long as the window
    // around it is not shown.
    if (!verdict_->isHidden()) {
        y += pixels_ / 2;
        const int height = verdict_->heightForWidth(column);
        verdict_->setGeometry(margin, y, column, height);
        y += height;
    }
    // Whichever reaches lower, text or picture, sets the page's height; what exceeds the viewport
    // is scrolled to.
    page_->resize(width, std::max(y, pictureBottom) + margin);
}
