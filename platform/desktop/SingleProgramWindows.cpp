#include "SingleProgram.h"

#include <QWinEventNotifier>

#include <windows.h>

namespace {

// A named auto-reset event: each later start sets it once, and the running
// copy's wait on it clears it again. Windows removes it with the last copy,
// even one that was killed.
class EventLaterStarts : public LaterStarts {
  public:
    EventLaterStarts(HANDLE event, std::function<void()> onLaterStart) : event_(event), notifier_(event)
    {
        QObject::connect(&notifier_, &QWinEventNotifier::activated, &notifier_,
                         [onLaterStart = std::move(onLaterStart)] { onLaterStart(); });
    }

    ~EventLaterStarts() override
    {
        notifier_.setEnabled(false);
        ::CloseHandle(event_);
    }

  private:
    HANDLE event_;
    QWinEventNotifier notifier_;
};

} // namespace

QString RunningCopyAddress()
{
    if (!OnSharedDesktop())
        return {};
    // "Local" is the desktop session's own namespace; the user's name keeps
    // apart users who share a session through "run as".
    return QStringLiteral("Local\\matematika-") + qEnvironmentVariable("USERNAME");
}

bool WakeRunningCopy(const QString& address)
{
    const HANDLE event = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, reinterpret_cast<LPCWSTR>(address.utf16()));
    if (!event)
        return false;
    // This start is the one the user just made, so it may hand the right to
    // take the foreground on to the running copy.
    ::AllowSetForegroundWindow(ASFW_ANY);
    const bool woken = ::SetEvent(event);
    ::CloseHandle(event);
    return woken;
}

std::unique_ptr<LaterStarts> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart)
{
    const HANDLE event = ::CreateEventW(nullptr, FALSE, FALSE, reinterpret_cast<LPCWSTR>(address.utf16()));
    if (!event)
        return nullptr;
    // A copy that started at the same moment made it first: leave it be.
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(event);
        return nullptr;
    }
    return std::make_unique<EventLaterStarts>(event, std::move(onLaterStart));
}
