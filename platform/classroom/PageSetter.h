#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;
class QTextLine;
class QTextBlock;

// Sets text on the pages of a PDF or a printer, as a printed book sets it:
// documents laid out to the page's width a line at a time, a new page where
// the next line does not fit, so that no formula, picture or line is ever
// cut; a heading never stands alone at a page's foot. Formulas and figures
// are drawn as the screen draws them, formulas as vector paths, and each
// object's linear form lies beneath it as text that cannot be seen, so that
// searching and copying the page give what copying the screen gives. Each
// page's foot names the paper and the page.
class PageSetter {
  public:
    // The body text in `face` at book size (11 points), on `device`, which
    // must not be painted on elsewhere while this lives.
    PageSetter(QPagedPaintDevice& device, const QString& footer, const QFont& face);

    // False where the device could not be painted on (a file that cannot be
    // written, say).
    bool Active() const { return painter_.isActive(); }

    // The body font, and a font of the same face at another size in points.
    QFont Body() const { return Font(kBodyPoints); }
    QFont Font(qreal points, bool bold = false) const;
    // The width of a line, in the device's pixels.
    qreal Width() const { return width_; }

    // A document in the body font (or any other), laid out anew at the
    // page's width; its layout must be a FormulaLayout. Kept whole, it starts
    // a new page unless it fits on this one (where it fits on a page at all).
    void Add(QTextDocument& document, bool whole = false);
    // A paragraph of plain words in a font.
    void Add(const QString& words, const QFont& font);
    // Paper left empty, in lines of body text; none at a page's top.
    void Space(qreal lines);
    // The rest of the page left empty.
    void NewPage();
    // Ends the last page; false where painting failed.
    bool Finish();

    static constexpr qreal kBodyPoints = 11;

  private:
    // Starts a new page unless `height` more pixels fit on this one.
    void Room(qreal height);
    void LayOut(const QTextBlock& block, qreal width) const;
    void DrawLine(const QTextBlock& block, const QTextLine& line);
    void DrawFooter();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString footer_;
    QFont face_;
    qreal dpi_;
    qreal width_ = 0;
    qreal height_ = 0; // of the text area, above the footer
    qreal y_ = 0;      // where the next line goes
    int page_ = 1;
};
