#pragma once

#include <QString>

#include <vector>

// A pane's stored text cut into stretches of text, formulas ($…$ or $$…$$),
// and figures and headings, each on a line of its own:
//   [[figure NAME: What the figure shows.]]
//   ## Words of a heading
struct PanePiece {
    enum class Kind { Text, Formula, Figure, Heading };
    Kind kind = Kind::Text;
    QString text;        // the text, the formula's source or the heading's words
    QString name;        // a figure's file name, without its extension
    QString description; // a figure's description
};

struct PaneText {
    std::vector<PanePiece> pieces;
    // Why the text does not split, naming its line; empty when it does.
    QString error;
};

PaneText SplitPaneText(const QString& text);
