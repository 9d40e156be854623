/*
 * Places lines down a page with a single running position, y_, and starts a new page when the next
 * line would pass height_. Both forms of Add end in the same loop: lay out the blocks, ask Room
 * for each line's height, draw the line, move y_ on. The painter is opened in the constructor and
 * stays open across pages until Finish, so callers check Active first and call Finish last. A
 * page's footer is drawn on leaving it, by NewPage or, for the last one, by Finish.
 */
#include "PageSetter.h"

#include "platform/typeset/FormulaDocument.h"
#include "platform/typeset/Heading.h"

#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The footer's text is smaller than the body's, and a line apart from it.
constexpr qreal kFooterPoints = 8;

// Whether the block is a heading: its text is one heading object.
bool IsHeading(const QTextBlock& block)
{
    const QTextBlock::iterator first = block.begin();
    return !first.atEnd() && dynamic_cast<const Heading*>(ObjectOf(first.fragment().charFormat()).get());
}

} // namespace

PageSetter::PageSetter(QPagedPaintDevice& device, const QString& footer, const QFont& face)
    : device_(device), footer_(footer), face_(face), dpi_(device.logicalDpiY())
{
    // On failure the sizes stay 0 and Active is false, which Add and Finish check for themselves.
    if (!painter_.begin(&device_))
        return;
    const QRect area = painter_.viewport();
    width_ = area.width();
    const QFontMetricsF foot(Font(kFooterPoints), &device_);
    // Two footer lines are taken from the height, one for the footer and one for the gap above it.
    height_ = area.height() - 2 * foot.height();
}

QFont PageSetter::Font(qreal points, bool bold) const
{
    QFont font = face_;
    // A point is 1/72 inch: 11 points at 300 dots per inch are 45.8, so 46 pixels. The size is
    // kept at 1 or more, since Qt does not accept a pixel size of 0.
    font.setPixelSize(std::max(1, qRound(points * dpi_ / 72)));
    font.setBold(bold);
    return font;
}

void PageSetter::Room(qreal height)
{
    // At a page's top nothing is moved, so a line taller than the page is drawn there instead of
    // starting empty pages without end.
    if (y_ > 0 && y_ + height > height_)
        NewPage();
}

void PageSetter::NewPage()
{
    // The footer belongs to the page being left, so it is drawn before the device turns to the
    // next one and the number goes up.
    DrawFooter();
    device_.newPage();
    ++page_;
    y_ = 0;
}

void PageSetter::Space(qreal lines)
{
    // The position may pass the page's end here; the next Room then starts a new page.
    if (y_ > 0)
        y_ += lines * QFontMetricsF(Body(), &device_).lineSpacing();
}

void PageSetter::LayOut(const QTextBlock& block, qreal width) const
{
    // As a plain-text pane lays out a paragraph, at the page's width.
    QTextLayout* layout = block.layout();
    layout->setTextOption(block.document()->defaultTextOption());
    layout->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
}

void PageSetter::Add(QTextDocument& document, bool whole)
{
    if (!Active())
        return;
    document.setDocumentMargin(0);
    // The cursor's width is added to the pane width given to the layout, while the lines
    // themselves are set to width_.
    if (auto* formulas = dynamic_cast<FormulaLayout*>(document.documentLayout()))
        formulas->SetPaneWidth(width_ + formulas->cursorWidth());
    qreal total = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        LayOut(block, width_);
        total += block.layout()->boundingRect().height();
    }
    // The whole document is measured before anything is drawn. One taller than a page is not
    // moved, and breaks between its lines from where it starts.
    if (whole && total <= height_)
        Room(total);
    const qreal bodyLine = QFontMetricsF(document.defaultFont(), &device_).lineSpacing();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A heading's first line goes with two lines of what it heads.
            Room(line.height() + (i == 0 && IsHeading(block) ? 2 * bodyLine : 0));
            DrawLine(block, line);
            y_ += line.height();
        }
    }
}

void PageSetter::Add(const QString& words, const QFont& font)
{
    QTextDocument document;
    document.setDocumentLayout(new FormulaLayout(&document));
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(words);
    Add(document);
}

void PageSetter::DrawLine(const QTextBlock& block, const QTextLine& line)
{
    // The line adds its own place within the paragraph when drawn, so that is taken off first. A
    // line at 120 in its block, with y_ at 500, is drawn from 380 and lands at 500.
    const QPointF at(0, y_ - line.y());
    line.draw(&painter_, at);
    // Beneath each object its linear form, as text no one sees: the PDF's
    // text then reads as copying the screen reads.
    const int start = line.textStart();
    const int end = start + line.textLength();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const std::shared_ptr<const InlineObject> object = ObjectOf(fragment.fragment().charFormat());
        const int position = fragment.fragment().position() - block.position();
        // A fragment's position counts from the document's start and a line's from its block,
        // hence the subtraction above. Objects on other lines of the block are skipped, as each
        // line draws its own.
        if (!object || dynamic_cast<const Heading*>(object.get()) || position < start || position >= end)
            continue;
        const qreal x = line.cursorToX(position);
        QFont font = block.document()->defaultFont();
        const qreal room = std::max<qreal>(1, line.cursorToX(position + 1) - x);
        const qreal natural = QFontMetricsF(font, &device_).horizontalAdvance(object->Linear());
        // Squeezed into the object's width, so that a search marks the object.
        if (natural > room)
            font.setStretch(std::max(1, qFloor(100 * room / natural)));
        painter_.save();
        painter_.setFont(font);
        // Fully transparent: the text is written to the page but leaves no mark on it.
        painter_.setPen(QColor(0, 0, 0, 0));
        painter_.drawText(QPointF(x, at.y() + line.y() + line.ascent()), object->Linear());
        painter_.restore();
    }
}

void PageSetter::DrawFooter()
{
    const QFont font = Font(kFooterPoints);
    const QFontMetricsF metrics(font, &device_);
    const qreal baseline = painter_.viewport().height() - metrics.descent();
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(0, baseline), footer_);
    const QString number = QString::number(page_);
    painter_.drawText(QPointF(width_ - metrics.horizontalAdvance(number), baseline), number);
    painter_.restore();
}

bool PageSetter::Finish()
{
    if (!Active())
        return false;
    DrawFooter();
    return painter_.end();
}
