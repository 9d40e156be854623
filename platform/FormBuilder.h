#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <string>

class TForm;
class TObject;
class QByteArray;
class QWidget;

// Turns a window definition (JSON) into the form's window and controls. Any
// fault throws FormError naming the window and the control.
class FormBuilder {
  public:
    FormBuilder(TForm& form, QString contentRoot);

    void Build(const QByteArray& definition);

  private:
    void BuildWindow(const QJsonObject& window);
    void BuildControl(const QJsonObject& control);
    void BuildMenu(const QJsonObject& menu, const std::string& name, const std::string& kind);
    void Finish();
    void Add(std::unique_ptr<TObject> component, const std::string& kind);
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

    TForm& form_;
    QString root_;
    std::string formName_;
};
