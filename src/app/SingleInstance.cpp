#include "app/SingleInstance.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kel {

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000; // the running program answers from its event loop
constexpr int kPeerMs = 2000;   // a peer that says nothing in this time is dropped
constexpr int kMaxPeers = 8;
const QByteArray kShow = QByteArrayLiteral("show");
const QByteArray kOpen = QByteArrayLiteral("open ");
const QByteArray kOk = QByteArrayLiteral("ok\n");

// The runtime folder, when it is this user's own and no one else may enter it.
QString privateRuntimeFolder()
{
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st;
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir) || ::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return {};
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return {};
    return dir;
}

// The display this program shows on, as a part of a file name.
QString displayName()
{
    const QString platform = qGuiApp ? QGuiApplication::platformName() : QString();
    QString display = qEnvironmentVariable(platform == QLatin1String("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY");
    // ":0.1" is a screen of the display ":0".
    display.replace(QRegularExpression(QStringLiteral("^(.*:\\d+)\\.\\d+$")), QStringLiteral("\\1"));
    QString name = platform + QLatin1Char('-') + display;
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.')) c = QLatin1Char('_');
    return name.left(48);
}

// True when nothing stands at `path` or this user's own socket does: another user's
// file there (in a shared temporary folder) is neither connected to nor removed.
bool ours(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return true;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

// The peer at the other end of `fd` runs as this user.
bool sameUser(int fd)
{
    struct ucred cred {};
    socklen_t size = sizeof cred;
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::getuid();
}

// The socket's address; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& addr)
{
    const QByteArray name = QFile::encodeName(path);
    addr = {};
    addr.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof addr.sun_path)) return false;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// A closed descriptor when it goes.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

// Waits up to `ms` for `events` on `fd`; false on a timeout or an error.
bool waitFor(int fd, short events, qint64 ms)
{
    pollfd p{fd, events, 0};
    int r;
    do r = ::poll(&p, 1, int(std::max<qint64>(ms, 0)));
    while (r < 0 && errno == EINTR);
    return r > 0;
}

// A connection to the program listening at `path`, or -1 when none listens there. A
// program whose queue of peers is full is waited for, up to kConnectMs.
int connectTo(const QString& path)
{
    sockaddr_un addr;
    if (!addressOf(path, addr)) return -1;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        Fd s{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
        if (s.fd < 0) return -1;
        if (::connect(s.fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
            return std::exchange(s.fd, -1);
        if (errno != EAGAIN || clock.elapsed() >= kConnectMs) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The running program's answer to `message`: true once it said it took it.
bool handOver(int fd, const QByteArray& message)
{
    QElapsedTimer clock;
    clock.start();
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0) sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        else if (!waitFor(fd, POLLOUT, kAnswerMs - clock.elapsed())) return false;
    }
    QByteArray answer;
    while (answer.size() < kOk.size()) {
        char buf[8];
        const ssize_t n = ::recv(fd, buf, size_t(kOk.size() - answer.size()), 0);
        if (n > 0) answer.append(buf, n);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR)) break;
        else if (!waitFor(fd, POLLIN, kAnswerMs - clock.elapsed())) break;
    }
    return answer == kOk;
}

// The file a peer's line names: `ok` false for a line that is none of the two kinds.
QString fileOfLine(QByteArray line, bool& ok)
{
    ok = false;
    if (!line.endsWith('\n')) return {};
    line.chop(1);
    if (line == kShow) {
        ok = true;
        return {};
    }
    if (!line.startsWith(kOpen) || line.contains('\0')) return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8.decode(QByteArrayView(line).sliced(kOpen.size()));
    if (utf8.hasError()) return {};
    ok = true;
    // Only a board or a plan, named in full, is opened; anything else only shows the menu.
    if (!QDir::isAbsolutePath(path) || KindOfFile(path) == FileKind::None) return {};
    return QDir::cleanPath(path);
}

} // namespace

// One connection from a later start: its line is read as it comes, bounded in size and
// time, then it is answered or dropped.
class SingleInstance::Peer : public QObject {
public:
    Peer(SingleInstance& owner, int fd) : QObject(&owner), owner_(owner), fd_{fd}, readable_(fd, QSocketNotifier::Read, this)
    {
        ++owner_.peers_;
        connect(&readable_, &QSocketNotifier::activated, this, [this] { read(); });
        // A peer that says nothing in time is dropped.
        QTimer::singleShot(kPeerMs, this, [this] { drop(); });
    }
    ~Peer() override { --owner_.peers_; }

    void read()
    {
        for (;;) {
            char buf[4096];
            const ssize_t n = ::recv(fd_.fd, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return;
            if (n <= 0) return drop(); // ended or failed before its line was whole
            line_.append(buf, n);
            const qsizetype end = line_.indexOf('\n');
            // What is read is bounded: a line longer than the longest message is refused.
            if (end < 0 ? line_.size() > kMaxMessageBytes : end >= kMaxMessageBytes) return drop();
            if (end >= 0) return answer(line_.left(end + 1));
        }
    }

private:
    void answer(const QByteArray& line)
    {
        bool ok = false;
        const QString path = fileOfLine(line, ok);
        if (!ok) return drop();
        ::send(fd_.fd, kOk.constData(), size_t(kOk.size()), MSG_NOSIGNAL);
        ::shutdown(fd_.fd, SHUT_WR);
        qCInfo(FilesLog) << "handed:" << path;
        SingleInstance& owner = owner_;
        drop();
        Q_EMIT owner.Handed(path);
    }

    void drop()
    {
        readable_.setEnabled(false);
        deleteLater();
    }

    SingleInstance& owner_;
    Fd fd_;
    QSocketNotifier readable_;
    QByteArray line_;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    Stop();
}

QString SingleInstance::ServerPath()
{
    QString dir = privateRuntimeFolder();
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kelvaro-%1-%2").arg(::getuid()).arg(displayName()));
}

bool SingleInstance::Listening() const
{
    return server_ >= 0;
}

void SingleInstance::Stop()
{
    if (server_ < 0) return;
    delete incoming_;
    incoming_ = nullptr;
    ::close(server_);
    server_ = -1;
    struct stat st;
    const QByteArray name = QFile::encodeName(path_);
    if (::lstat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == inode_ && st.st_uid == ::getuid())
        ::unlink(name.constData());
}

SingleInstance::Outcome SingleInstance::Start(const QString& file)
{
    const QString path = ServerPath();
    // Starts at the same moment (several files opened at once) take turns here.
    QLockFile turn(path + QStringLiteral(".lock"));
    turn.tryLock(2 * kConnectMs);
    if (!ours(path)) {
        qCWarning(FilesLog) << "not ours, running alone:" << path;
        return Outcome::First;
    }
    if (Fd peer{connectTo(path)}; peer.fd >= 0) {
        // Only a program of this user is handed a file.
        if (!sameUser(peer.fd)) return Outcome::NoAnswer;
        QByteArray message = file.isEmpty() ? kShow : kOpen + file.toUtf8();
        if (message.size() >= kMaxMessageBytes) message = kShow; // no such file can be opened
        return handOver(peer.fd, message + '\n') ? Outcome::HandedOver : Outcome::NoAnswer;
    }
    // Nothing answers: what is there was left by a program that ended without removing it.
    if (!listen(path)) return Outcome::First;
    qCInfo(FilesLog) << "listening at" << path;
    return Outcome::First;
}

bool SingleInstance::listen(const QString& path)
{
    sockaddr_un addr;
    const QByteArray name = QFile::encodeName(path);
    Fd s{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (!addressOf(path, addr) || s.fd < 0) {
        qCWarning(FilesLog) << "cannot listen at" << path;
        return false;
    }
    ::unlink(name.constData()); // ours (checked above), and dead
    // The socket is made where only this user may connect to it: no moment with wider rights.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(s.fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::umask(mask);
    struct stat st;
    if (!bound || ::listen(s.fd, kMaxPeers) != 0 || ::lstat(name.constData(), &st) != 0) {
        qCWarning(FilesLog) << "cannot listen at" << path << std::strerror(errno);
        return false;
    }
    server_ = std::exchange(s.fd, -1);
    path_ = path;
    inode_ = st.st_ino;
    incoming_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return; // EAGAIN: all taken
        }
        if (peers_ >= kMaxPeers || !sameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* peer = new Peer(*this, fd);
        peer->read();
    }
}

} // namespace kel
