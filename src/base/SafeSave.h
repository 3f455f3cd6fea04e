#pragma once
// The one way the program writes a file: pictures, the settings file, saved boards, videos.
//
// - A target that exists and is not a regular file (a device, a pipe, a socket, a folder)
//   is refused with a message naming it; nothing on disk changes. Replacing such a node
//   with a regular file would destroy it (think of /dev/null).
// - A symbolic link to a regular file is followed: the file it points to is written and
//   the link stays a link.
// - The normal path writes a temporary file beside the target and renames it over the
//   target, so a failed or cancelled save leaves the old file as it was.
// - Where the folder forbids creating files but the file itself may be written (a shared
//   folder, a settings file opened up for one user), what is written goes to a scratch
//   file in the temporary folder and is copied into the file at commit(), after the room
//   for it was reserved; a copy that still fails puts the old bytes back. A failed or
//   cancelled save leaves the old content there too.
// - A failed write is never reported as success, and its message says what happened
//   ("the disk is full"), whatever the writer itself makes of the failure.
#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QSaveFile;
class QTemporaryFile;

namespace kel {

class SafeSave {
public:
    explicit SafeSave(QString path);
    ~SafeSave();  // cancels a save that was not committed
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Checks the target and opens it for writing. On failure returns false and sets
    // *error ("Cannot write "PATH": reason").
    bool open(QString* error);
    // Where to write between open() and commit() or cancel(); null when not open. Writes
    // go straight to the file (no buffer), so a failing write fails at once.
    QIODevice* device() const;
    // True once open() chose to write the file in place.
    bool inPlace() const { return inPlace_; }
    // Puts what was written in place of the target. Returns false and sets *error when
    // anything written failed or the replacement itself failed; the target then keeps
    // its old content.
    bool commit(QString* error);
    // Drops what was written: the target stays as it was (no file where there was none).
    void cancel();

    QString path() const { return path_; }

private:
    class Sink;
    bool commitInPlace(QString* error);

    QString path_;
    std::unique_ptr<QSaveFile> file_;         // the normal path
    std::unique_ptr<QTemporaryFile> scratch_; // in place: what is written, until commit()
    std::unique_ptr<Sink> sink_;              // device(): writes to either, noting why one fails
    bool inPlace_ = false;
};

// The message for a file that cannot be written, as every writer words it.
QString CannotWriteMessage(const QString& path, const QString& reason);

// Why `path` may not be written over, or an empty string when it may (it does not exist
// or is a regular file, through any symbolic links).
QString RefusalReason(const QString& path);

// A system error (errno) in the words of the program's messages: "the disk is full".
QString ReasonOf(int errorNumber);

// Whether `a` and `b` are one existing file, by any path or link: a file made from
// another is never written over it.
bool SameFile(const QString& a, const QString& b);

// Writes `bytes` as the whole of the file at `path` through SafeSave.
bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error);

} // namespace kel
