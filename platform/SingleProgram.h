#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// One program per user and display: a second start hands over to the copy
// that runs already, which brings its main window to the front. A plain Unix
// socket in the user's run-time folder carries the request (QtCore only, so
// that start-up loads no network library).

// Where the copy of this user on this display listens; empty where there is
// no desktop session to share (the offscreen platform of the tests, say).
QString RunningCopyAddress();

// Asks the copy listening at this address, if any, to come to the front.
// True when it was asked.
bool WakeRunningCopy(const QString& address);

// The listening end: calls its handler for every later start, and removes
// its address when it goes.
class LaterStarts {
  public:
    LaterStarts(int socket, QString address, std::function<void()> onLaterStart);
    ~LaterStarts();
    LaterStarts(const LaterStarts&) = delete;
    LaterStarts& operator=(const LaterStarts&) = delete;

  private:
    int socket_;
    QString address_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Listens at this address for later starts; null when it cannot listen, and
// the program then runs on alone.
std::unique_ptr<LaterStarts> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart);
