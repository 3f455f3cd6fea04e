#pragma once
// A file's bytes read or written whole, for tests that make and check files.
#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes, or none when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the whole file; false when that fails.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A /proc/self/status figure in kB (VmRSS, VmHWM), or -1.
inline long statusKb(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The peak of resident memory from its start on, above what was resident then: the
// system's peak figure is reset at the start (/proc/self/clear_refs).
class PeakMemory {
public:
    PeakMemory()
    {
        QFile clear("/proc/self/clear_refs");
        if (!clear.open(QIODevice::WriteOnly)) return;
        before_ = statusKb("VmRSS");
        ok_ = clear.write("5") == 1;
    }
    // False where the peak cannot be reset.
    bool ok() const { return ok_; }
    // Bytes above the start at the peak so far.
    double Bytes() const { return double(statusKb("VmHWM") - before_) * 1024.0; }

private:
    long before_ = 0;
    bool ok_ = false;
};
