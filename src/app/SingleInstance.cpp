#include "app/SingleInstance.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The peer at the other end runs as this user.
bool sameUser(const QLocalSocket* peer)
{
    struct ucred cred {};
    socklen_t size = sizeof cred;
    const auto fd = int(peer->socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::getuid();
}

// The running program's answer to `message`: true once it said it took it.
bool handOver(QLocalSocket& socket, const QByteArray& message)
{
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerMs) && socket.bytesToWrite() > 0) return false;
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    for (;;) {
        answer += socket.read(kOk.size() - answer.size());
        if (answer.size() >= kOk.size() || socket.state() != QLocalSocket::ConnectedState) break;
        const qint64 left = kAnswerMs - clock.elapsed();
        if (left <= 0) break;
        socket.waitForReadyRead(int(left));
    }
    answer += socket.read(kOk.size() - answer.size());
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

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerPath()
{
    QString dir = privateRuntimeFolder();
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kelvaro-%1-%2").arg(::getuid()).arg(displayName()));
}

bool SingleInstance::Listening() const
{
    return server_ && server_->isListening();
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
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(kConnectMs)) {
            QByteArray message = file.isEmpty() ? kShow : kOpen + file.toUtf8();
            if (message.size() >= kMaxMessageBytes) message = kShow; // no such file can be opened
            return handOver(socket, message + '\n') ? Outcome::HandedOver : Outcome::NoAnswer;
        }
    }
    // Nothing answers: what is there was left by a program that ended without removing it.
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    // The socket is made where only this user may connect to it.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        qCWarning(FilesLog) << "cannot listen at" << path << server_->errorString();
        delete server_;
        server_ = nullptr;
        return Outcome::First;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    qCInfo(FilesLog) << "listening at" << path;
    return Outcome::First;
}

void SingleInstance::accept()
{
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        if (peers_ >= kMaxPeers || !sameUser(peer)) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        ++peers_;
        connect(peer, &QObject::destroyed, this, [this] { --peers_; });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // What is read is bounded: a line longer than the longest message is refused.
        peer->setReadBufferSize(kMaxMessageBytes + 1);
        QTimer::singleShot(kPeerMs, peer, [peer] {
            peer->abort();
            peer->deleteLater();
        });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readFrom(peer); });
        readFrom(peer);
    }
}

void SingleInstance::readFrom(QLocalSocket* peer)
{
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > kMaxMessageBytes) {
            peer->abort();
            peer->deleteLater();
        }
        return;
    }
    bool ok = false;
    const QString path = fileOfLine(peer->readLine(kMaxMessageBytes + 1), ok);
    disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
    if (!ok) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    peer->write(kOk);
    peer->disconnectFromServer();
    qCInfo(FilesLog) << "handed:" << path;
    Q_EMIT Handed(path);
}

} // namespace kel
