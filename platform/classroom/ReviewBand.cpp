/*
 * Draws the band under a reviewed question: a mark, the verdict, the worked solution and a link to
 * the lesson, stacked without a Qt layout. One method, Arrange, both measures and places them, so
 * the height HeightForWidth reports is the height the children fill once the band is resized to
 * it. That height is kept for the last width asked, and a new verdict or font discards it. The
 * owner therefore sets the verdict first, then asks the height, then sets the geometry.
 */
#include "ReviewBand.h"

#include "platform/forms/PaneEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace {

// A tick or a cross, drawn rather than taken from a font, so that every
// platform shows it.
class MarkWidget : public QWidget {
  public:
    using QWidget::QWidget;

    // The mark is a drawing without text, so its accessible name carries the meaning.
    void SetRight(bool right)
    {
        right_ = right;
        setAccessibleName(right ? QStringLiteral("вярно") : QStringLiteral("грешно"));
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(width(), height());
        // A side of 28 gives a pen 4 wide; below 10.5 the pen stays at 1.5, so that a small mark
        // does not fade.
        QPen pen(right_ ? kRightAnswerColor : kWrongAnswerColor, std::max<qreal>(1.5, side / 7.0));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // Inset by a whole pen width, so the round ends stay inside the widget. With side 28 the
        // box runs from 4 to 24 across, and the tick goes from (4, 15) through (11.6, 24) to (24,
        // 4) when the height is 28 too.
        const QRectF box(pen.widthF(), (height() - side) / 2 + pen.widthF(), side - 2 * pen.widthF(),
                         side - 2 * pen.widthF());
        QPainterPath path;
        if (right_) {
            path.moveTo(box.left(), box.top() + box.height() * 0.55);
            path.lineTo(box.left() + box.width() * 0.38, box.bottom());
            path.lineTo(box.right(), box.top());
        } else {
            path.moveTo(box.topLeft());
            path.lineTo(box.bottomRight());
            path.moveTo(box.topRight());
            path.lineTo(box.bottomLeft());
        }
        painter.drawPath(path);
    }

  private:
    bool right_ = false;
};

// A link the keyboard follows too: with the focus on it, Enter or Space
// opens it, and a dotted frame shows where the focus is.
class LinkLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            // The same signal a mouse click gives, with the link's own target, so one connection
            // serves both.
            emit linkActivated(QStringLiteral("lesson"));
            return;
        }
        QLabel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(pen);
        // An outline covers one pixel more than its rectangle's width and height, so it is drawn
        // one smaller to keep the right and bottom edges in view.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

ReviewBand::ReviewBand(QWidget* parent, const QString& solution,
                       const std::vector<std::shared_ptr<const InlineObject>>& objects, const QString& lesson)
    : QWidget(parent), mark_(new MarkWidget(this)), verdict_(new QLabel(this)), solution_(new PaneEdit(this)),
      link_(new LinkLabel(this))
{
    setAccessibleName(QStringLiteral("Решение"));
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);

    solution_->setReadOnly(true);
    solution_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab passes over the solution, while a click still gives it the focus for selecting text.
    solution_->setFocusPolicy(Qt::ClickFocus);
    solution_->setFrameShape(QFrame::NoFrame);
    // No scroll bars are needed, as Arrange gives the view its full height at its width.
    solution_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    solution_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On the window's own background (a style sheet would keep the view
    // from following the window's font as it zooms).
    QPalette palette = solution_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    solution_->setPalette(palette);
    solution_->viewport()->setAutoFillBackground(false);
    solution_->Fill(solution, objects);
    solution_->setAccessibleName(QStringLiteral("Решение"));

    // The lesson's name is content: shown as it stands, inside the link.
    link_->setTextFormat(Qt::RichText);
    const QString named = QStringLiteral("Урок: ") + lesson;
    // Escaped, since a less-than sign or an ampersand in the name would be read as markup. The
    // accessible name below is plain text and takes the name unescaped.
    link_->setText(QStringLiteral("<a href=\"lesson\">%1</a>").arg(named.toHtmlEscaped()));
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // This must follow the interaction flags: QLabel resets its focus policy with them, and links
    // for the mouse alone leave it with none.
    link_->setFocusPolicy(Qt::StrongFocus);
    link_->setAccessibleName(named);
    // onLesson is looked up at each activation, so it may be set after the band is made, or left
    // empty.
    connect(link_, &QLabel::linkActivated, this, [this] {
        if (onLesson)
            onLesson();
    });
}

void ReviewBand::SetVerdict(bool right, const QString& chosen, const QString& answer)
{
    right_ = right;
    static_cast<MarkWidget*>(mark_)->SetRight(right);
    // Both texts go in with one call, so a percent sign and digit within the chosen option's words
    // are not taken for a place to fill.
    verdict_->setText(right ? QStringLiteral("Вярно: %1").arg(chosen)
                            : QStringLiteral("Грешно: избрахте %1, а верният отговор е %2.").arg(chosen, answer));
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, right ? kRightAnswerColor : kWrongAnswerColor);
    verdict_->setPalette(palette);
    // The new words may wrap to another number of lines. No width asked for is expected to be -1,
    // so the next request measures again.
    measuredWidth_ = -1;
    update();
}

// Room for the mark, one line square, with a space on either side: a font 20 high gives 5 + 20 + 5
// = 30.
int ReviewBand::Indent() const { return fontMetrics().height() + 2 * Spacing(); }

int ReviewBand::Spacing() const { return std::max(2, fontMetrics().height() / 4); }

// Returns the height needed at this width, and moves the children only if place is true. With a
// font 20 high and a width of 430, inner is 400; a verdict of 40, a solution of 100 and a link of
// 20 then make 165 with the space below.
int ReviewBand::Arrange(int width, bool place)
{
    const int indent = Indent();
    const int inner = std::max(1, width - indent);
    const int line = fontMetrics().height();
    int y = 0;
    // At least one line high, so the mark beside it fits.
    const int verdictHeight = std::max(line, verdict_->heightForWidth(inner));
    if (place) {
        mark_->setGeometry(Spacing(), y, line, line);
        verdict_->setGeometry(indent, y, inner, verdictHeight);
    }
    y += verdictHeight;
    const int solutionHeight = solution_->HeightAtWidth(inner);
    if (place)
        solution_->setGeometry(indent, y, inner, solutionHeight);
    y += solutionHeight;
    const int linkHeight = std::max(line, link_->sizeHint().height());
    // No wider than its words, so the focus frame surrounds the link and not the empty rest of the
    // line.
    if (place)
        link_->setGeometry(indent, y, std::min(inner, link_->sizeHint().width()), linkHeight);
    return y + linkHeight + Spacing();
}

// Moves nothing; the children are placed when the band itself is resized.
int ReviewBand::HeightForWidth(int width)
{
    if (width != measuredWidth_) {
        measuredHeight_ = Arrange(width, false);
        measuredWidth_ = width;
    }
    return measuredHeight_;
}

void ReviewBand::changeEvent(QEvent* event)
{
    // A zoom reaches the band as a change of font, and every height measured with the old font is
    // void.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measuredWidth_ = -1;
}

void ReviewBand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange(width(), true);
    // The whole solution is in view: the view never scrolls inside.
    solution_->verticalScrollBar()->setValue(0);
}

// A bar down the left edge in the mark's colour ties the band to its question.
void ReviewBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Half the spacing, but at least 2: a font 48 high gives a spacing of 12 and a bar of 6. The
    // bar ends at or before the mark, which starts one spacing in.
    painter.fillRect(QRect(0, 0, std::max(2, Spacing() / 2), height()), right_ ? kRightAnswerColor : kWrongAnswerColor);
}
