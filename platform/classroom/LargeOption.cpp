/*
 * Draws one option of a question by hand, all of its measures taken from the font's height and
 * ascent, so that setting a larger font enlarges the whole option. WordsRect is the one place
 * where the words are wrapped; both the height reported to the layout and the painting use it,
 * which keeps the text inside the room the layout gave. A click passes through hitButton and
 * nextCheckState to onChoose and leaves the checked state as it was.
 */
#include "LargeOption.h"

#include "platform/forms/PlainText.h"

#include <QPainter>

#include <cmath>

// The button's own text is the escaped form, so an ampersand makes no shortcut; words_ keeps the
// plain words for measuring, painting and screen readers.
LargeOption::LargeOption(const QString& words, QWidget* parent)
    : QRadioButton(ForMnemonicWidget(S(words)), parent), words_(words)
{
    // The owner keeps the options' state in step with the choice it shows.
    setAutoExclusive(false);
    setAccessibleName(words);
    setFocusPolicy(Qt::StrongFocus);
}

int LargeOption::Padding() const { return std::max(2, fontMetrics().height() / 4); }

int LargeOption::Circle() const { return fontMetrics().ascent(); }

// With a font 40 pixels high and an ascent of 32, the padding is 10 and the words begin at 20 + 32
// + 20 = 72.
int LargeOption::WordsLeft() const { return 2 * Padding() + Circle() + fontMetrics().height() / 2; }

QRect LargeOption::WordsRect(int width) const
{
    // At least one pixel wide, however narrow the option. The very tall rectangle below lets the
    // width alone decide the wrapping, and empty words still take one line.
    const int inner = std::max(1, width - WordsLeft() - 2 * Padding());
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, inner, 1 << 20), Qt::TextWordWrap, words_);
    return QRect(WordsLeft(), Padding(), inner, std::max(wrapped.height(), fontMetrics().height()));
}

int LargeOption::heightForWidth(int width) const { return WordsRect(width).height() + 2 * Padding(); }

QSize LargeOption::sizeHint() const
{
    // The words' own width, rounded up: a rounded-down one would wrap them.
    const int words = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(words_))) + 1;
    return {WordsLeft() + words + 2 * Padding(), fontMetrics().height() + 2 * Padding()};
}

QSize LargeOption::minimumSizeHint() const
{
    return {WordsLeft() + fontMetrics().height() + 2 * Padding(), fontMetrics().height() + 2 * Padding()};
}

void LargeOption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const int padding = Padding();
    const qreal line = std::max(2.0, fontMetrics().height() / 12.0);
    // A pen draws half its width on either side of the path, so the frame is drawn in by half a
    // line to stay within the widget.
    const QRectF whole = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const qreal corner = padding;
    // The chosen option stands out from afar; the one with the focus is
    // framed, so that the keyboard's place shows.
    if (isChecked()) {
        QColor tint = colors.color(QPalette::Highlight);
        tint.setAlpha(48);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(whole, corner, corner);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colors.color(QPalette::Highlight), line, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole, corner, corner);
    }

    // The circle sits on the first line of the words.
    const QRect words = WordsRect(width());
    // The circle is as high as the ascent, so it is centred within the first line's full height.
    const qreal side = Circle();
    const QRectF circle(2 * padding, words.top() + (fontMetrics().height() - side) / 2.0, side, side);
    painter.setPen(QPen(colors.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText), line));
    painter.setBrush(colors.color(QPalette::Base));
    painter.drawEllipse(circle.adjusted(line / 2, line / 2, -line / 2, -line / 2));
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.color(QPalette::WindowText));
        const qreal dot = side * 0.28;
        painter.drawEllipse(circle.center(), dot, dot);
    }

    painter.setPen(colors.color(QPalette::WindowText));
    painter.drawText(words, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, words_);
}

bool LargeOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// Qt calls this on a click, and the base class would change the state here. It is not called, so
// the option changes only when setChecked is.
void LargeOption::nextCheckState()
{
    if (onChoose)
        onChoose();
}
