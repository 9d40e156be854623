/*
 * Shows one lesson at a time on a read-only page laid in a centred column. The constructor sets
 * the font, fills the page and then scrolls it to the paragraph at the top of the window's pane.
 * Fill builds the document for shown_ in the page's current font, so shown_ and the font must be
 * set before it runs. PlaceColumn works out the geometry again whenever the lesson, the text size
 * or the widget's size changes.
 */
#include "LessonPages.h"

#include "platform/forms/PaneEdit.h"
#include "platform/forms/TMemo.h"
#include "platform/forms/TRadioGroup.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A line of text at most this many ems long reads comfortably.
constexpr int kColumnEms = 36;

} // namespace

// The lessons are declared before the number shown, so they are ready when it is read from them.
LessonPages::LessonPages(TForm& form) : lessons_(form), shown_(lessons_.Shown()), page_(new PaneEdit(this))
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
    setAutoFillBackground(true);
    page_->setFrameShape(QFrame::NoFrame);
    page_->setReadOnly(true);
    page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    page_->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(page_);
    SetTextPixels(textPixels_);

    // The teacher goes on reading where the pane was.
    const std::vector<int> onPage = Fill();
    const std::vector<TMemo*>& panes = lessons_.Panes();
    QPlainTextEdit* pane = panes.empty() ? nullptr : panes[static_cast<size_t>(shown_)]->Editor();
    // A hidden pane has no reading place worth keeping, so the page then stays at its start.
    if (pane && pane->isVisible()) {
        const int top = pane->cursorForPosition(QPoint(0, 0)).blockNumber();
        if (top > 0 && top < static_cast<int>(onPage.size())) {
            const QTextBlock block = page_->document()->findBlockByNumber(onPage[static_cast<size_t>(top)]);
            page_->FinishLayout(block);
            // The scroll bar counts lines, not pixels or paragraphs, so the paragraph's first line
            // number is its place. It is read after the layout is finished.
            page_->verticalScrollBar()->setValue(block.firstLineNumber());
        }
    }
}

bool LessonPages::Projects(const TForm& form) { return Lessons(form).Any(); }

QStringList LessonPages::Parts() const { return lessons_.Names(); }

int LessonPages::Part() const { return shown_; }

void LessonPages::ShowPart(int index)
{
    if (index < 0 || index >= lessons_.Count() || index == shown_)
        return;
    // Set before the window's list is touched: should the click handler come back here with the
    // same index, the call ends at the check above.
    shown_ = index;
    if (TRadioGroup* topics = lessons_.Topics(); topics && topics->ItemIndex() != index) {
        topics->SetItemIndex(index);
        if (topics->OnClick)
            topics->OnClick(topics);
    }
    Fill();
    emit PartChanged();
}

std::vector<int> LessonPages::Fill()
{
    std::vector<int> onPage;
    QTextDocument* document = lessons_.Document(shown_, page_->font(), page_, &onPage);
    page_->Take(document);
    // A screen reader names the page by its topic.
    page_->setAccessibleName(Parts().value(shown_));
    PlaceColumn();
    return onPage;
}

void LessonPages::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    const std::vector<TMemo*>& panes = lessons_.Panes();
    // The face comes from the first pane, and only the size is replaced.
    QFont font = panes.empty() ? page_->font() : panes.front()->Editor()->font();
    font.setPixelSize(pixels);
    page_->setFont(font);
    PlaceColumn();
}

void LessonPages::PlaceColumn()
{
    // On a screen 1920 wide with text of 24 pixels the margin is 76, and the column is the smaller
    // of 1768 and 864, so 864. The scroll bar's width is added on top, so that the bar takes
    // nothing from the text.
    const int margin = std::max(textPixels_, width() / 25);
    const int bar = page_->verticalScrollBar()->sizeHint().width();
    const int column = std::min(width() - 2 * margin, kColumnEms * textPixels_) + bar;
    // Half a line of paper above the first line, as on a printed page.
    const int top = textPixels_ / 2;
    page_->setGeometry((width() - column) / 2, top, column, height() - top);
}

void LessonPages::resizeEvent(QResizeEvent* event)
{
    ProjectorContent::resizeEvent(event);
    PlaceColumn();
}

// The wheel turns the page wherever the mouse stands on the screen.
void LessonPages::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(page_->viewport(), event); }
