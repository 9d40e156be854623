#include "Review.h"

#include "ReviewBand.h"
#include "platform/desktop/ClientArea.h"
#include "platform/desktop/Zoom.h"
#include "platform/forms/PlainText.h"
#include "platform/forms/TForm.h"
#include "platform/forms/TImage.h"
#include "platform/forms/TRadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace {

// Between a question and its band, in the stored layout's pixels.
constexpr int kReviewGap = 4;

// What one window keeps of its review: the band made for each question
// reviewed once. It lives among the window's features and goes with it.
class WindowReview : public QObject {
  public:
    explicit WindowReview(TForm& form) : QObject(form.Features()), form_(form)
    {
        form.AfterZoom([this] { Arrange(); });
    }

    static WindowReview& Of(TForm& form)
    {
        WindowReview* review = Find(form);
        return review ? *review : *new WindowReview(form);
    }
    static WindowReview* Find(const TForm& form)
    {
        for (QObject* child : form.Features()->children())
            if (auto* review = dynamic_cast<WindowReview*>(child))
                return review;
        return nullptr;
    }

    ReviewBand* Band(const TRadioGroup& question) const
    {
        const auto found = bands_.find(&question);
        return found == bands_.end() ? nullptr : found->second.data();
    }

    ReviewBand* MakeBand(TRadioGroup& question);
    void Arrange();
    void End();

  private:
    TForm& form_;
    std::map<const TRadioGroup*, QPointer<ReviewBand>> bands_;
};

// An option as the review names it: its words without the blanks and tabs
// that place it in its column.
QString OptionText(const QAbstractButton* button)
{
    return QStringLiteral("„%1“").arg(Q(FromMnemonicWidget(button->text())).simplified());
}

void MarkOption(QAbstractButton* button, const QColor& color, const QString& description)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    button->setPalette(palette);
    QFont bold;
    bold.setBold(true);
    button->setFont(bold);
    button->setAccessibleDescription(description);
}

void UnmarkOptions(const TRadioGroup& question)
{
    for (int i = 0; QAbstractButton* button = question.Option(i); ++i) {
        button->setPalette(QPalette());
        button->setFont(QFont());
        button->setAccessibleDescription(QString());
    }
}

ReviewBand* WindowReview::MakeBand(TRadioGroup& question)
{
    QPointer<ReviewBand>& band = bands_[&question];
    if (band)
        return band;
    band = new ReviewBand(question.Widget()->parentWidget(), question.Solution(), question.SolutionObjects(),
                          Q(question.Lesson()));
    band->onLesson = [&question] {
        if (question.OnLessonClick)
            question.OnLessonClick(&question);
    };
    // The keyboard reaches the solution's link right after the options.
    QWidget::setTabOrder(question.Option(static_cast<int>(question.Items().size()) - 1), band->Link());
    // A review belongs to the answers it graded.
    question.WatchChoice([this, &question] {
        if (Reviewed(question))
            End();
    });
    return band;
}

void WindowReview::Arrange()
{
    // A hidden window graded after a zoom change shows its controls at the
    // level it was last shown at: it comes to the program's level first, and
    // its bands are laid out at that level with them.
    const Zoom& zoom = Zoom::Program();
    if (form_.ZoomedTo() != zoom.Percent()) {
        form_.FollowZoom();
        return;
    }
    std::vector<TRadioGroup*> reviewed;
    std::vector<TImage*> pictures;
    for (TObject* component : form_.Components()) {
        if (auto* question = dynamic_cast<TRadioGroup*>(component); question && Reviewed(*question))
            reviewed.push_back(question);
        else if (auto* picture = dynamic_cast<TImage*>(component))
            pictures.push_back(picture);
    }
    std::stable_sort(reviewed.begin(), reviewed.end(), [](TRadioGroup* a, TRadioGroup* b) {
        return a->StoredBounds().bottom() < b->StoredBounds().bottom();
    });
    // Each band moves down what starts below its question's bottom edge.
    std::vector<std::pair<int, int>> moves; // stored bottom, pixels on screen
    const auto shiftAt = [&moves](int storedTop) {
        int shift = 0;
        for (const auto& [bottom, pixels] : moves)
            if (bottom <= storedTop)
                shift += pixels;
        return shift;
    };
    const int gap = zoom.Scaled(kReviewGap);
    for (TRadioGroup* question : reviewed) {
        const QRect stored = question->StoredBounds();
        const int bottom = stored.y() + stored.height();
        // As wide as the question, short of a picture of its own beside it.
        int right = stored.x() + stored.width();
        for (TImage* picture : pictures) {
            const QRect frame = picture->StoredBounds();
            if (picture->Question() == question->Name() && frame.y() + frame.height() > bottom)
                right = std::min(right, frame.x() - kReviewGap);
        }
        const int left = zoom.Scaled(stored.x());
        const int width = std::max(1, zoom.Scaled(right) - left);
        ReviewBand* band = Band(*question);
        const int height = band->HeightForWidth(width);
        band->setGeometry(left, zoom.Scaled(bottom) + shiftAt(stored.y()) + gap, width, height);
        moves.emplace_back(bottom, gap + height);
    }
    for (TObject* component : form_.Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control)
            continue;
        QRect anchor = control->StoredBounds();
        if (auto* picture = dynamic_cast<TImage*>(control); picture && !picture->Question().empty())
            anchor = static_cast<TControl*>(form_.FindComponent(picture->Question()))->StoredBounds();
        control->SetShift(shiftAt(anchor.y()));
    }
    form_.Scroller()->FitContents();
}

void WindowReview::End()
{
    bool ended = false;
    for (auto& [question, band] : bands_)
        if (band && !band->isHidden()) {
            band->hide();
            UnmarkOptions(*question);
            ended = true;
        }
    if (!ended)
        return;
    // The control with the focus (the option just chosen, or the one the
    // focus passed to from a hidden link) stays where the pupil sees it,
    // however much above it closes up.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !form_.Client()->isAncestorOf(focused)) {
        Arrange();
        return;
    }
    ClientArea* scroller = form_.Scroller();
    const QPoint before = focused->mapTo(scroller->viewport(), QPoint());
    Arrange();
    const QPoint moved = focused->mapTo(scroller->viewport(), QPoint()) - before;
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->value() + moved.x());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->value() + moved.y());
}

} // namespace

void ReviewQuestion(TRadioGroup& question, int right)
{
    const int chosen = question.ItemIndex();
    const int count = static_cast<int>(question.Items().size());
    if (!question.HasSolution() || chosen < 0 || right < 0 || right >= count)
        return;
    WindowReview& review = WindowReview::Of(*question.Form());
    ReviewBand* band = review.MakeBand(question);
    QAbstractButton* rightButton = question.Option(right);
    QAbstractButton* chosenButton = question.Option(chosen);
    band->SetVerdict(chosen == right, OptionText(chosenButton), OptionText(rightButton));
    if (chosen != right)
        MarkOption(chosenButton, kWrongAnswerColor, QStringLiteral("вашият отговор, грешен"));
    MarkOption(rightButton, kRightAnswerColor,
               chosen == right ? QStringLiteral("вашият отговор, верен") : QStringLiteral("верният отговор"));
    band->show();
    review.Arrange();
}

bool Reviewed(const TRadioGroup& question) { return BandOf(question) != nullptr; }

ReviewBand* BandOf(const TRadioGroup& question)
{
    const WindowReview* review = WindowReview::Find(*question.Form());
    ReviewBand* band = review ? review->Band(question) : nullptr;
    return band && !band->isHidden() ? band : nullptr;
}
