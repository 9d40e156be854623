#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One program per user and display: a second start hands over to the copy
// that runs already, which brings its main window to the front.

// Where the copy of this user on this display listens; empty where there is
// no desktop session to share (the offscreen platform of the tests, say).
QString RunningCopyAddress();

// Asks the copy listening at this address, if any, to come to the front.
// True when it was asked.
bool WakeRunningCopy(const QString& address);

// Listens at this address for later starts and calls onLaterStart for each;
// null when it cannot listen, and the program then runs on alone.
std::unique_ptr<QLocalServer> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart);
