/*
 * Lets a later start reach the running copy through a Unix stream socket whose path is built from
 * the platform and the display. The connection itself is the message: the later start connects and
 * closes, and the running copy's notifier accepts it and calls the handler. The listening object
 * owns the descriptor and the path, and gives up both when destroyed. Its handler runs from the Qt
 * event loop, so nothing is heard until that loop turns.
 */
#include "SingleProgram.h"

#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The listening end of the Unix socket, removed with it.
class SocketLaterStarts : public LaterStarts {
  public:
    SocketLaterStarts(int socket, QString address, std::function<void()> onLaterStart);
    ~SocketLaterStarts() override;

  private:
    int socket_;
    QString address_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

std::optional<sockaddr_un> UnixAddress(const QString& address)
{
    const QByteArray path = QFile::encodeName(address);
    sockaddr_un where{};
    // The path must leave room for the closing zero, which the zeroed struct supplies: with a
    // 108-byte sun_path the longest is 107 bytes.
    if (size_t(path.size()) >= sizeof where.sun_path)
        return std::nullopt;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.constData(), size_t(path.size()));
    return where;
}

int NewSocket(int flags) { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0); }

bool Connect(const sockaddr_un& where)
{
    const int socket = NewSocket(0);
    if (socket < 0)
        return false;
    // Being connected to is the whole request.
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
    ::close(socket);
    return connected;
}

bool Bind(int socket, const sockaddr_un& where)
{
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
}

SocketLaterStarts::SocketLaterStarts(int socket, QString address, std::function<void()> onLaterStart)
    : socket_(socket), address_(std::move(address)),
      notifier_(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read))
{
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [socket, onLaterStart = std::move(onLaterStart)] {
                         // The socket is non-blocking, so the loop empties the queue and ends when
                         // accept4 returns -1; three waiting starts give three calls.
                         for (int later; (later = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                             ::close(later);
                             onLaterStart();
                         }
                     });
}

SocketLaterStarts::~SocketLaterStarts()
{
    // The notifier must go before its descriptor is closed, or it would watch a number that no
    // longer belongs to it.
    notifier_.reset();
    ::close(socket_);
    ::unlink(QFile::encodeName(address_).constData());
}

} // namespace

QString RunningCopyAddress()
{
    if (!OnSharedDesktop())
        return {};
    const QString platform = QGuiApplication::platformName();
    QString display = qEnvironmentVariable(platform == QLatin1String("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY");
    // The run-time folder is the user's own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (display.isEmpty() || folder.isEmpty())
        return {};
    // A slash in the display's name would add a folder to the path; display :0 on xcb gives
    // matematika-xcb-:0.
    return folder + QStringLiteral("/matematika-%1-%2").arg(platform, display.replace('/', '_'));
}

bool WakeRunningCopy(const QString& address)
{
    const std::optional<sockaddr_un> where = UnixAddress(address);
    return where && Connect(*where);
}

std::unique_ptr<LaterStarts> ListenForLaterStarts(const QString& address, std::function<void()> onLaterStart)
{
    const std::optional<sockaddr_un> where = UnixAddress(address);
    if (!where)
        return nullptr;
    const int socket = NewSocket(SOCK_NONBLOCK);
    if (socket < 0)
        return nullptr;
    // The mask belongs to the whole process and shapes the file that bind creates, so it is
    // changed just for the binds and then restored.
    const mode_t mask = ::umask(077); // the socket is the user's alone
    bool bound = Bind(socket, *where);
    // Something lies at the address. If a copy answers there after all, it
    // started at the same moment: leave it be. Otherwise it was left by a
    // copy that ended without cleaning up.
    if (!bound && errno == EADDRINUSE && !Connect(*where) && ::unlink(where->sun_path) == 0)
        bound = Bind(socket, *where);
    ::umask(mask);
    if (!bound || ::listen(socket, 8) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::make_unique<SocketLaterStarts>(socket, address, std::move(onLaterStart));
}
