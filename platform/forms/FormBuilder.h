#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Formula;
class FormulaPicture;
class InlineObject;
class TForm;
class TObject;
class TRadioGroup;
class QByteArray;
class QWidget;

// Reads a window definition (JSON) into the form's controls. Any fault
// throws FormError naming the window and the control.
class FormBuilder {
  public:
    FormBuilder(TForm& form, QString contentRoot);

    // Reads and checks the whole definition and makes the form's controls,
    // without their widgets.
    void Read(const QByteArray& definition);

  private:
    void ReadWindow(const QJsonObject& window);
    void ReadControl(const QJsonObject& control);
    void ReadMenu(const QJsonObject& menu, const std::string& name, const std::string& kind);
    // A test question's worked solution: its lesson line, then its steps.
    void ReadSolution(TRadioGroup& question, const std::string& path) const;
    void Add(std::unique_ptr<TObject> component, const std::string& kind);
    QByteArray File(const std::string& path, const std::string& control, const char* what) const;
    // The rendering of every formula in a text, in order.
    std::vector<std::shared_ptr<const Formula>> Formulas(const QString& text, const std::string& control) const;
    std::shared_ptr<const Formula> RenderedFormula(const QString& source, const std::string& control) const;
    // The rendering of every formula and figure in a pane's text stored at
    // path, in order; a figure's is beside the text, in its figures/ folder.
    std::vector<std::shared_ptr<const InlineObject>> PaneObjects(const QString& text, const std::string& path,
                                                                 const std::string& control) const;
    // The picture of the displayed formulas stored at path, one a line.
    std::shared_ptr<const FormulaPicture> FormulaLines(const std::string& path, const std::string& control) const;
    // A text as a widget shows it: each formula in its linear form.
    std::string Shown(const std::string& text, const std::string& control) const;
    std::vector<std::string> Shown(std::vector<std::string> texts, const std::string& control) const;
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

    TForm& form_;
    QString root_;
    std::string formName_;
    int controls_ = 0;
};
