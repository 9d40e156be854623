/*
 * Finds the lessons of a form and builds each as a fresh text document. The constructor gathers
 * the memo panes first, since their number decides which radio group counts as the list of topics;
 * after that, pane i and topic i stand for the same lesson. Document copies a pane's text, works
 * out after which paragraph each picture belongs, and inserts the pictures last, so that the
 * paragraph numbers stay valid while they are being looked up. The form is held by reference and
 * must outlive the object.
 */
#include "LessonDocument.h"

#include "ProjectedPicture.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TMemo.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/typeset/Formula.h"
#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/FormulaPicture.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The panes come in the order of the form's components, and that order is what a lesson's index
// counts.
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
    // A group with a solution is a test question, not a list of topics. Of the others, the first
    // with exactly as many options as there are panes is taken.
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

Lessons::Lessons(const TForm& form) : form_(form), panes_(PanesOf(form)), topics_(TopicListOf(form, panes_.size())) {}

// Several panes without a matching list do not count, as nothing would name them.
bool Lessons::Any() const { return panes_.size() == 1 || (!panes_.empty() && topics_); }

QStringList Lessons::Names() const
{
    QStringList names;
    if (topics_) {
        for (const std::string& topic : topics_->Items())
            names << QString::fromStdString(topic);
    } else {
        names << QString::fromStdString(form_.Caption());
    }
    return names;
}

int Lessons::Shown() const
{
    // With no topic chosen the index is negative and the first visible pane decides; with none
    // visible the answer is 0, even for a form without panes.
    if (topics_ && topics_->ItemIndex() >= 0)
        return topics_->ItemIndex();
    const auto visible = std::find_if(panes_.begin(), panes_.end(), [](TMemo* pane) { return pane->Visible(); });
    return visible == panes_.end() ? 0 : static_cast<int>(visible - panes_.begin());
}

QTextDocument* Lessons::Document(int index, const QFont& font, QObject* parent, std::vector<int>* onPage) const
{
    // An index out of range throws here, so callers check it against Count first.
    TMemo* pane = panes_.at(static_cast<size_t>(index));
    auto* document = new QTextDocument(parent);
    document->setDocumentLayout(new FormulaLayout(document));
    document->setDefaultFont(font);
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // The fragment is a copy, so what is added below never reaches the pupil's pane.
    cursor.insertFragment(QTextDocumentFragment(pane->Editor()->document()));

    // The pictures after the paragraphs they follow, in the window's order; a
    // picture of formulas gives those of its lines the text lacks, each a
    // display of its own.
    const QStringList lines = LinearText(document).Text().split(QLatin1Char('\n'));
    // Gathered before any picture goes in, so this holds the formulas of the text alone.
    const std::set<QString> shownFormulas = FormulasIn(document);
    std::map<int, std::vector<std::shared_ptr<const InlineObject>>> after;
    for (TObject* component : form_.Components()) {
        auto* image = dynamic_cast<TImage*>(component);
        // Pictures that belong to a question are left out, as are those of other panes. A picture
        // that names no pane counts only where the window has a single one.
        if (!image || !image->Question().empty() ||
            !(image->Pane() == pane->Name() || (image->Pane().empty() && panes_.size() == 1)))
            continue;
        const QString start = QString::fromStdString(image->After());
        const auto found = std::find_if(lines.begin(), lines.end(), [&start](const QString& line) {
            return !start.isEmpty() && line.startsWith(start);
        });
        // The index of the matching line is used as a paragraph number. A picture whose start is
        // empty or found nowhere goes after the last paragraph; the split gives at least one line,
        // so the number is never negative.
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
    if (onPage) {
        onPage->assign(static_cast<size_t>(document->blockCount()), 0);
        int inserted = 0;
        // Each paragraph moves down by the objects placed after earlier ones. With four paragraphs
        // and two objects after paragraph 1, the numbers are 0, 1, 4 and 5.
        for (int block = 0; block < static_cast<int>(onPage->size()); ++block) {
            (*onPage)[static_cast<size_t>(block)] = block + inserted;
            if (const auto objects = after.find(block); objects != after.end())
                inserted += static_cast<int>(objects->second.size());
        }
    }
    // From the last paragraph to the first: an insertion shifts only the numbers of the paragraphs
    // behind it, which are done by then. Going forward, every later key would point too early.
    // Objects after the same paragraph keep their order, as the cursor moves on with each.
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        cursor = QTextCursor(document->findBlockByNumber(it->first));
        cursor.movePosition(QTextCursor::EndOfBlock);
        for (const auto& object : it->second) {
            cursor.insertBlock();
            InsertObject(cursor, object);
        }
    }
    return document;
}
