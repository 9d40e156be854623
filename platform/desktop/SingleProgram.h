#pragma once

#include <QString>

#include <functional>
#include <memory>

// One program per user and desktop session: a second start hands over to the
// copy that runs already, which brings its main window to the front. On Linux
// a plain Unix socket in the user's run-time folder carries the request
// (QtCore only, so that start-up loads no network library); on Windows a
// named event in the session's own namespace.

// Where the copy of this user in this session listens; empty where there is
// no desktop session to share (the offscreen platform of the tests, say).
QString RunningCopyAddress();

// Asks the copy listening at this address, if any, to come to the front.
// True when it was asked.
bool WakeRunningCopy(const QString& address);

// The listening end: calls its handler for every later start while it lives.
class LaterStarts {
  public:
    LaterStarts() = default;
    virtual ~LaterStarts() = default;
    LaterStarts(const LaterStarts&) = delete;
    LaterStarts& operator=(const LaterStarts&) = delete;
};

// Listens at this address for later starts; null when it cannot listen, and
// the program then runs on alone.
std::unique_ptr<LaterStarts> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart);

// Whether Qt shows windows on a desktop that other starts can share: not on
// the offscreen or minimal platforms.
bool OnSharedDesktop();
