/*
 * Splits a pane's source text into pieces of text, formulas, figures and headings, in their order.
 * Lines are gathered into a stretch until a figure or heading line closes it; the stretch is then
 * searched for formulas as a whole. The first fault ends the work with a message in error.
 */
#include "PaneText.h"

#include "Formula.h"

#include <QRegularExpression>

namespace {

// Without the space that the full form wants, so that a slip such as "[[figures" is reported and
// not shown as text.
const QLatin1String kFigureOpening("[[figure");
const QLatin1String kHeadingOpening("## ");

// Appends a stretch of text with its formulas; false where a dollar sign is
// left open.
bool AppendWithFormulas(std::vector<PanePiece>& pieces, const QString& text)
{
    const std::optional<std::vector<TextPiece>> split = SplitAtFormulas(text);
    if (!split)
        return false;
    for (const TextPiece& piece : *split) {
        const PanePiece::Kind kind = piece.isFormula ? PanePiece::Kind::Formula : PanePiece::Kind::Text;
        // Joins text to text before it, so no two text pieces stand side by side.
        if (kind == PanePiece::Kind::Text && !pieces.empty() && pieces.back().kind == kind)
            pieces.back().text += piece.text;
        else
            pieces.push_back({kind, piece.text, {}, {}});
    }
    return true;
}

} // namespace

PaneText SplitPaneText(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("^\\[\\[figure ([a-z0-9-]+): ([^\\[\\]$]*[^\\[\\]$ ])\\]\\]$"));
    // The second alternative is for a heading of a single character, as the first needs at least
    // two.
    static const QRegularExpression heading(
        QStringLiteral("^## ([^\\[\\]$\\s][^\\[\\]$]*[^\\[\\]$\\s]|[^\\[\\]$\\s])$"));
    PaneText split;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString stretch; // the lines since the last figure or heading
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool last = i + 1 == lines.size();
        const bool isFigure = line.startsWith(kFigureOpening);
        if (!isFigure && !line.startsWith(kHeadingOpening)) {
            stretch += line;
            if (!last)
                stretch += QLatin1Char('\n');
            continue;
        }
        const QRegularExpressionMatch match = (isFigure ? figure : heading).match(line);
        if (!match.hasMatch()) {
            split.error =
                isFigure
                    ? QStringLiteral("line %1 is not a figure of the form [[figure NAME: What it shows.]]").arg(i + 1)
                    : QStringLiteral("line %1 is not a heading of the form ## Words, without formulas").arg(i + 1);
            return split;
        }
        if (!AppendWithFormulas(split.pieces, stretch)) {
            split.error = QStringLiteral("a dollar sign opens no formula or a formula is left open");
            return split;
        }
        stretch.clear();
        if (isFigure)
            split.pieces.push_back({PanePiece::Kind::Figure, line, match.captured(1), match.captured(2)});
        else
            split.pieces.push_back({PanePiece::Kind::Heading, match.captured(1), {}, {}});
        // The line break after a figure or heading belongs to the text that follows: "a", a figure
        // and "c" on three lines give "a\n", the figure and "\nc".
        if (!last)
            AppendWithFormulas(split.pieces, QStringLiteral("\n"));
    }
    if (!AppendWithFormulas(split.pieces, stretch))
        split.error = QStringLiteral("a dollar sign opens no formula or a formula is left open");
    return split;
}
