/*
 * Lets a later start find the copy that already runs, through a local socket named after the
 * platform and the display. The order matters: try to wake the address first and listen only when
 * nobody answers, because listening may remove the socket that lies there.
 */
#include "SingleProgram.h"

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

QString RunningCopyAddress()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    QString display = qEnvironmentVariable(platform == QLatin1String("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY");
    // The run-time folder is the user's own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (display.isEmpty() || folder.isEmpty())
        return {};
    // Slashes would split the file name into folders, so a display of /tmp/w becomes _tmp_w.
    return folder + QStringLiteral("/matematika-%1-%2").arg(platform, display.replace('/', '_'));
}

bool WakeRunningCopy(const QString& address)
{
    QLocalSocket socket;
    socket.connectToServer(address);
    // Being connected to is the whole request.
    return socket.waitForConnected(1000);
}

std::unique_ptr<QLocalServer> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart)
{
    auto server = std::make_unique<QLocalServer>();
    // Takes effect only when set before listen.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered at the address: what lies there is left by a copy
    // that has ended without cleaning up.
    if (!server->listen(address) && !(QLocalServer::removeServer(address) && server->listen(address)))
        return nullptr;
    // The server is also the context object, so the connection ends with it and the captured plain
    // pointer cannot outlive it.
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                     [listening = server.get(), onLaterStart = std::move(onLaterStart)] {
                         // Several starts may be waiting behind one signal, so the queue is
                         // emptied.
                         while (QLocalSocket* later = listening->nextPendingConnection()) {
                             QObject::connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
                             onLaterStart();
                         }
                     });
    return server;
}
