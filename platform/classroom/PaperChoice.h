#pragma once

class QWidget;
class TForm;

// A lesson window's lesson and a test with its key go on paper from the
// window itself: Ctrl+P or its right-click menu asks whether to a PDF file or
// to a printer, and puts the paper there.
void InstallPaperChoice();

// Asks where the window's paper goes and puts it there; `over` is the window
// the questions stand over. Nothing for a window without paper.
void OfferPaper(TForm& window, QWidget* over);
