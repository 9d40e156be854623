/*
 * Sends the paper of a lesson or test window to a PDF file or a printer. One feature, registered
 * for the program's windows, finds the form behind a widget and asks PaperOf for its job. A dialog
 * then hands that job to one of two routes, which differ in the device given to its draw function
 * and in what they can tell of a failure. A projector view skips the feature and calls OfferPaper
 * itself, standing as parent of the dialogs.
 */
#include "PaperChoice.h"

#include "Export.h"
#include "Paper.h"
#include "platform/desktop/WindowActions.h"
#include "platform/forms/Application.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kChoice = QStringLiteral("Печат или PDF…");

// The program's window shown in this widget, if any.
TForm* FormShownIn(QWidget* window)
{
    // Matches a visible form's own window, so a child widget inside it finds nothing. While
    // Application is null the loop ends at once.
    for (int i = 0; Application && i < Application->FormCount(); ++i)
        if (TForm* form = Application->Forms(i); form->Visible() && form->Window() == window)
            return form;
    return nullptr;
}

// A file name made of the paper's title, with what no file system takes left out.
QString FileNameFor(const QString& title)
{
    // "Дроби: 1/2?" loses the colon, slash and question mark and becomes "Дроби 12.pdf";
    // simplified() then closes up the gaps that removed characters leave.
    QString name = title;
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    return name.simplified() + QStringLiteral(".pdf");
}

void SavePdf(const PaperJob& paper, QWidget* over)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        QFileDialog::getSaveFileName(over, QStringLiteral("Запази като PDF"),
                                     QDir(folder).filePath(FileNameFor(paper.title)), QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    QString error;
    // Both values go in through a single arg call, so a "%2" within the file name is not taken for
    // a placeholder.
    if (!WritePdf(file, paper.title, paper.subject, paper.draw, &error))
        QMessageBox::warning(over, QStringLiteral("Математика"),
                             QStringLiteral("„%1“ не може да се запише: %2").arg(file, error));
}

void Print(const PaperJob& paper, QWidget* over)
{
    // The dialog writes the user's settings into this same printer, so it is set up first and
    // drawn on after the dialog is accepted.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(paper.title);
    QPrintDialog dialog(&printer, over);
    dialog.setWindowTitle(QStringLiteral("Печат: %1").arg(paper.title));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paper.draw(printer))
        QMessageBox::warning(over, QStringLiteral("Математика"),
                             QStringLiteral("„%1“ не може да се отпечата.").arg(paper.title));
}

} // namespace

// `over` must not be null, since its font is read for the dialog.
void OfferPaper(TForm& window, QWidget* over)
{
    const std::optional<PaperJob> paper = PaperOf(window);
    if (!paper)
        return;
    QMessageBox choice(QMessageBox::Question, QStringLiteral("Печат или PDF"),
                       QStringLiteral("Къде да отиде „%1“?").arg(paper->title), QMessageBox::Cancel, over);
    // A dialog is a window of its own: it reads at the zoom level only when
    // given its window's font.
    choice.setFont(over->font());
    QPushButton* pdf = choice.addButton(QStringLiteral("PDF файл…"), QMessageBox::AcceptRole);
    QPushButton* printer = choice.addButton(QStringLiteral("Принтер…"), QMessageBox::AcceptRole);
    choice.setDefaultButton(pdf);
    choice.exec();
    // Both buttons have the accept role, so they are told apart by pointer; Cancel matches neither
    // and nothing is written.
    if (choice.clickedButton() == pdf)
        SavePdf(*paper, over);
    else if (choice.clickedButton() == printer)
        Print(*paper, over);
}

void InstallPaperChoice()
{
    AddWindowFeature({kChoice, QKeySequence(Qt::CTRL | Qt::Key_P),
                      [](QWidget* window) {
                          TForm* form = FormShownIn(window);
                          return form && PaperOf(*form).has_value();
                      },
                      [](QWidget* window) {
                          if (TForm* form = FormShownIn(window))
                              OfferPaper(*form, window);
                      }});
}
