#include "Application.h"

#include "TImage.h"
#include "platform/desktop/Look.h"
#include "platform/desktop/SingleProgram.h"
#include "platform/desktop/StartFailure.h"
#include "platform/desktop/ToolkitOptions.h"
#include "platform/desktop/Zoom.h"
#include "platform/typeset/Formula.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <iostream>

TApplication* Application = nullptr;

namespace {

// While the toolkit starts, its complaints are held back: if it cannot start
// (no display, say), the pupil's terminal gets one line instead of a trace of
// the toolkit's attempts and an abort.
std::vector<std::string>* heldBack = nullptr;

void HoldBackStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        if (heldBack)
            heldBack->push_back(message.toStdString());
        return;
    }
    std::string reason = message.toStdString();
    reason = reason.substr(0, reason.find('\n'));
    if (heldBack)
        for (const std::string& earlier : *heldBack)
            if (earlier.find("could not connect to display") != std::string::npos)
                reason = "no display to show the windows on (" + earlier + ")";
    ShowStartFailure("matematika: cannot start: " + reason);
    std::_Exit(1);
}

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv)
{
    std::vector<std::string> messages;
    heldBack = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(HoldBackStartMessages);
    ChooseToolkitOptions(WantsNoDisplay(argc, argv));
    auto toolkit = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldBack = nullptr;
    for (const std::string& message : messages)
        std::cerr << message << std::endl;
    return toolkit;
}

// The texts Qt itself shows (a pane's right-click menu, say) are Bulgarian like
// ours, whatever the locale.
std::unique_ptr<QTranslator> LoadQtTranslation()
{
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral("qtbase_bg"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translation.get());
    return translation;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(StartToolkit(argc, argv)), qtTranslation_(LoadQtTranslation())
{
    Application = this;
    // The toolkit has taken its own options (-platform, -style…) out.
    options_ = ReadProgramOptions(QCoreApplication::arguments());
    if (options_.exitStatus)
        return;
    if (std::string error; !Zoom::Program().TakeOption(QCoreApplication::arguments(), &error)) {
        std::cerr << "matematika: cannot start: " << error << std::endl;
        failed_ = true;
        return;
    }
    // An export shows no window: it neither hands over to a running copy
    // nor takes its place.
    if (options_.Exports())
        return;
    const QString address = RunningCopyAddress();
    if (address.isEmpty())
        return;
    handedOver_ = WakeRunningCopy(address);
    if (!handedOver_)
        laterStarts_ = ListenForLaterStarts(address, [this] {
            if (MainForm())
                MainForm()->BringToFront();
        });
}

TApplication::~TApplication()
{
    // Windows go before the toolkit they are made of.
    while (!forms_.empty())
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyClassicLook();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Report(const FormError& error)
{
    ShowStartFailure(std::string("matematika: cannot start: ") + error.what());
    failed_ = true;
}

namespace {

// Once the main window has painted, reads the other windows and makes their
// widgets, one window at a time whenever the event loop is idle, then decodes
// their pictures at the size they are shown at and parses their formulas'
// drawings: a window then opens at once, and the main window is not kept
// waiting.
class BackgroundRealizer : public QObject {
  public:
    BackgroundRealizer(QWidget* mainClientArea, std::vector<TForm*> forms) : forms_(std::move(forms))
    {
        mainClientArea->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !started_) {
            started_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Next(); });
        }
        return false;
    }

  private:
    void Next()
    {
        // Then the pictures, one at a time, and the formulas' drawings, a
        // few at a time, so that a press waits for no more than that.
        if (next_ == forms_.size()) {
            if (nextPicture_ < pictures_.size())
                pictures_[nextPicture_++]->PreparePicture();
            else if (!Formula::PrepareDrawings(kDrawingsPerStep))
                return;
            QTimer::singleShot(0, this, [this] { Next(); });
            return;
        }
        TForm* form = forms_[next_++];
        form->Realize();
        for (TObject* component : form->Components())
            if (auto* picture = dynamic_cast<TImage*>(component))
                pictures_.push_back(picture);
        // Styles and the native window are made on first showing unless
        // made before.
        for (QWidget* widget : form->Window()->findChildren<QWidget*>())
            widget->ensurePolished();
        form->Window()->ensurePolished();
        form->Window()->winId();
        QTimer::singleShot(0, this, [this] { Next(); });
    }

    static constexpr int kDrawingsPerStep = 4;
    std::vector<TForm*> forms_;
    size_t next_ = 0;
    std::vector<TImage*> pictures_;
    size_t nextPicture_ = 0;
    bool started_ = false;
};

} // namespace

int TApplication::Run()
{
    if (options_.exitStatus)
        return *options_.exitStatus;
    if (handedOver_)
        return 0;
    if (failed_ || forms_.empty())
        return 1;
    if (options_.Exports())
        return commandLineTask ? commandLineTask(options_) : 2;
    std::vector<TForm*> others;
    for (size_t i = 1; i < forms_.size(); ++i)
        others.push_back(forms_[i].get());
    MainForm()->Show();
    BackgroundRealizer realizer(MainForm()->Client(), others);
    return QApplication::exec();
}
