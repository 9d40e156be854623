#include "LessonPages.h"

#include "ProjectedPicture.h"
#include "platform/forms/PaneEdit.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TMemo.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/FormulaPicture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <set>

namespace {

// A line of text at most this many ems long reads comfortably.
constexpr int kColumnEms = 36;

std::vector<TMemo*> PanesOf(const TForm& form)
{
    std::vector<TMemo*> panes;
    for (TObject* component : form.Components())
        if (auto* pane = dynamic_cast<TMemo*>(component))
            panes.push_back(pane);
    return panes;
}

// The list whose options choose among the panes, one topic each.
TRadioGroup* TopicListOf(const TForm& form, size_t panes)
{
    if (panes < 2)
        return nullptr;
    for (TObject* component : form.Components())
        if (auto* list = dynamic_cast<TRadioGroup*>(component);
            list && !list->HasSolution() && list->Items().size() == panes)
            return list;
    return nullptr;
}

// The sources of the formulas a document already shows.
std::set<QString> FormulasIn(const QTextDocument* document)
{
    std::set<QString> sources;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (auto* formula = dynamic_cast<const Formula*>(ObjectOf(fragment.fragment().charFormat()).get()))
                sources.insert(formula->Source());
    return sources;
}

} // namespace

LessonPages::LessonPages(TForm& form) : form_(form), panes_(PanesOf(form)), page_(new PaneEdit(this))
{
    topics_ = TopicListOf(form, panes_.size());
    if (topics_ && topics_->ItemIndex() >= 0) {
        shown_ = topics_->ItemIndex();
    } else {
        const auto visible = std::find_if(panes_.begin(), panes_.end(), [](TMemo* pane) { return pane->Visible(); });
        shown_ = visible == panes_.end() ? 0 : static_cast<int>(visible - panes_.begin());
    }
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
    QPlainTextEdit* pane = panes_.empty() ? nullptr : panes_[static_cast<size_t>(shown_)]->Editor();
    if (pane && pane->isVisible()) {
        const int top = pane->cursorForPosition(QPoint(0, 0)).blockNumber();
        if (top > 0 && top < static_cast<int>(onPage.size())) {
            const QTextBlock block = page_->document()->findBlockByNumber(onPage[static_cast<size_t>(top)]);
            page_->FinishLayout(block);
            page_->verticalScrollBar()->setValue(block.firstLineNumber());
        }
    }
}

bool LessonPages::Projects(const TForm& form)
{
    const std::vector<TMemo*> panes = PanesOf(form);
    return panes.size() == 1 || (!panes.empty() && TopicListOf(form, panes.size()));
}

QStringList LessonPages::Parts() const
{
    QStringList parts;
    if (topics_) {
        for (const std::string& topic : topics_->Items())
            parts << QString::fromStdString(topic);
    } else {
        parts << QString::fromStdString(form_.Caption());
    }
    return parts;
}

int LessonPages::Part() const { return shown_; }

void LessonPages::ShowPart(int index)
{
    if (index < 0 || index >= static_cast<int>(panes_.size()) || index == shown_)
        return;
    shown_ = index;
    if (topics_ && topics_->ItemIndex() != index) {
        topics_->SetItemIndex(index);
        if (topics_->OnClick)
            topics_->OnClick(topics_);
    }
    Fill();
    emit PartChanged();
}

std::vector<int> LessonPages::Fill()
{
    TMemo* pane = panes_[static_cast<size_t>(shown_)];
    auto* document = new QTextDocument(page_);
    document->setDocumentLayout(new FormulaLayout(document));
    document->setDefaultFont(page_->font());
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.insertFragment(QTextDocumentFragment(pane->Editor()->document()));

    // The pictures after the paragraphs they follow, in the window's order; a
    // picture of formulas gives those of its lines the text lacks, each a
    // display of its own.
    const QStringList lines = LinearText(document).Text().split(QLatin1Char('\n'));
    const std::set<QString> shownFormulas = FormulasIn(document);
    std::map<int, std::vector<std::shared_ptr<const InlineObject>>> after;
    for (TObject* component : form_.Components()) {
        auto* image = dynamic_cast<TImage*>(component);
        if (!image || !image->Question().empty() ||
            !(image->Pane() == pane->Name() || (image->Pane().empty() && panes_.size() == 1)))
            continue;
        const QString start = QString::fromStdString(image->After());
        const auto found = std::find_if(lines.begin(), lines.end(), [&start](const QString& line) {
            return !start.isEmpty() && line.startsWith(start);
        });
        std::vector<std::shared_ptr<const InlineObject>>& here =
            after[found == lines.end() ? static_cast<int>(lines.size()) - 1 : static_cast<int>(found - lines.begin())];
        if (const FormulaPicture* formulas = image->Formulas()) {
            for (const auto& line : formulas->Lines())
                if (!shownFormulas.count(line->Source()))
                    here.push_back(line);
        } else {
            here.push_back(std::make_shared<ProjectedPicture>(*image));
        }
    }
    std::vector<int> onPage(static_cast<size_t>(document->blockCount()));
    int inserted = 0;
    for (int block = 0; block < static_cast<int>(onPage.size()); ++block) {
        onPage[static_cast<size_t>(block)] = block + inserted;
        if (const auto objects = after.find(block); objects != after.end())
            inserted += static_cast<int>(objects->second.size());
    }
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        cursor = QTextCursor(document->findBlockByNumber(it->first));
        cursor.movePosition(QTextCursor::EndOfBlock);
        for (const auto& object : it->second) {
            cursor.insertBlock();
            InsertObject(cursor, object);
        }
    }
    page_->Take(document);
    // A screen reader names the page by its topic.
    page_->setAccessibleName(Parts().value(shown_));
    PlaceColumn();
    return onPage;
}

void LessonPages::SetTextPixels(int pixels)
{
    textPixels_ = pixels;
    QFont font = panes_.empty() ? page_->font() : panes_.front()->Editor()->font();
    font.setPixelSize(pixels);
    page_->setFont(font);
    PlaceColumn();
}

void LessonPages::PlaceColumn()
{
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
