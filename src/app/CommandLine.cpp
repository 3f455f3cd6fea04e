#include "app/CommandLine.h"

#include "plan/Plan.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

Q_LOGGING_CATEGORY(FilesLog, "kelvaro.files", QtWarningMsg)

bool AnswerHelpOrVersion(int argc, char** argv, const char* program, const char* usage)
{
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        // Marked by the caller in the context "kel::CommandLine"; as it is with no translator.
        std::fputs(QCoreApplication::translate("kel::CommandLine", usage).toUtf8().constData(), stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", program, story::ProgramVersion().toUtf8().constData());
        return true;
    }
    return false;
}

namespace {

// The file's opening bytes, enough for either header after a byte-order mark; empty
// for anything that is not a regular file. A pipe or a device is opened without waiting.
QByteArray openingBytes(const QString& path)
{
    constexpr qsizetype kEnough = 64;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray bytes;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(kEnough);
        const ssize_t n = ::read(fd, bytes.data(), size_t(kEnough));
        bytes.resize(n > 0 ? qsizetype(n) : 0);
    }
    ::close(fd);
    return bytes;
}

} // namespace

FileKind KindOfFile(const QString& path)
{
    if (path.isEmpty()) return FileKind::None;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String(story::kExtension), Qt::CaseInsensitive) == 0) return FileKind::Board;
    if (suffix.compare(QLatin1String(plan::kExtension), Qt::CaseInsensitive) == 0) return FileKind::Plan;
    QByteArray first = openingBytes(path);
    // The readers take an editor's byte-order mark before the first line.
    if (first.startsWith("\xEF\xBB\xBF")) first.remove(0, 3);
    if (first.startsWith(story::kHeader)) return FileKind::Board;
    if (first.startsWith(plan::kHeader)) return FileKind::Plan;
    return FileKind::None;
}

QString FileArgument(const QStringList& arguments)
{
    if (arguments.size() < 2 || KindOfFile(arguments.at(1)) == FileKind::None) return {};
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

} // namespace kel
