/*
 * Turns a stored window definition into a live window and gives code access to its parts. Both
 * constructors end in Build, which creates the window and lets FormBuilder fill it. Events named
 * in the definition wait in pending_ until Loaded joins them to handlers, so the handlers must be
 * registered before Loaded runs.
 */
#include "TForm.h"

#include "Application.h"
#include "FormBuilder.h"
#include "FormWindow.h"
#include "PlainText.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The stored outer size includes a frame of 4-pixel borders and a 19-pixel
// title bar: this is what they take from it.
constexpr int kFrameWidth = 8;
// 19 for the title bar and 4 each for the top and bottom borders.
constexpr int kFrameHeight = 27;

QByteArray EmbeddedDefinition(const std::string& name)
{
    QFile file(QStringLiteral(":/content/%1.json").arg(Q(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw FormError(name + ": the window definition is missing");
    return file.readAll();
}

} // namespace

TForm::TForm(const std::string& definitionName) : TObject(definitionName)
{
    Build(EmbeddedDefinition(definitionName), QStringLiteral(":/content"));
}

TForm::TForm(const QByteArray& definition, const QString& contentRoot) { Build(definition, contentRoot); }

// Defined here, where FormWindow is a complete type, as deleting it requires.
TForm::~TForm() = default;

void TForm::Build(const QByteArray& definition, const QString& contentRoot)
{
    window_ = std::make_unique<FormWindow>();
    // Closing the main form ends the program, closing another does not. Application may be null,
    // so it is tested first.
    window_->onClose = [this] {
        if (Application && Application->MainForm() == this)
            QCoreApplication::quit();
    };
    FormBuilder(*this, contentRoot).Build(definition);
}

std::string TForm::Caption() const { return S(window_->windowTitle()); }

int TForm::Left() const { return window_->x(); }
int TForm::Top() const { return window_->y(); }
// Reports the outer size as the definitions count it: a window 392 wide inside gives 400.
int TForm::Width() const { return window_->width() + kFrameWidth; }
int TForm::Height() const { return window_->height() + kFrameHeight; }
// Measures the viewport, so the room taken by visible scroll bars is left out.
int TForm::ClientWidth() const { return scroller_->viewport()->width(); }
int TForm::ClientHeight() const { return scroller_->viewport()->height(); }

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    // A window already on show is left as it is, without being activated again.
    if (window_->isVisible())
        return;
    window_->show();
    window_->activateWindow();
}

void TForm::Hide() { window_->hide(); }

void TForm::Close() { window_->close(); }

TObject* TForm::FindComponent(const std::string& name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::vector<TObject*> TForm::Components() const
{
    // The list is a fresh copy, but the objects still belong to the form.
    std::vector<TObject*> all;
    for (const auto& component : components_)
        all.push_back(component.get());
    return all;
}

void TForm::Loaded()
{
    // Each slot is a plain pointer to a control's event, so that control must still exist here. An
    // unknown handler name stops the loop with an error naming window, control and handler.
    for (const PendingEvent& event : pending_) {
        const auto handler = handlers_.find(event.handler);
        if (handler == handlers_.end())
            throw FormError(Name() + ": " + event.control + ": the handler " + event.handler + " does not exist");
        *event.slot = handler->second;
    }
    pending_.clear();
}

QWidget* TForm::Window() const { return window_.get(); }

QWidget* TForm::Client() const { return client_; }
