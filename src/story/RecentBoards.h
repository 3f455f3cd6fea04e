#pragma once
// Every closed board is kept: its story, as F2 writes it, goes to a folder of recent
// boards, the newest `Kept` of them stay. The files are named by the moment the board
// closed (`2026-12-15_19-30-12-123_Kelvaro2.kelvaro`), so their names sort by time, and
// a name is never taken twice. Writing happens on a pool of one thread, so closing a
// board costs only a copy of its story and the boards are written in the order they
// closed; whatever was queued is written before the keeper goes (the menu owns it, so
// that is before the program ends).
#include "story/Story.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <mutex>

namespace kel::story {

class RecentBoards : public QObject {
    Q_OBJECT
public:
    static constexpr int Kept = 50;

    // The program's folder of recent boards (in its per-user data folder).
    static QString DefaultFolder();

    explicit RecentBoards(QString folder = DefaultFolder(), QObject* parent = nullptr);
    ~RecentBoards() override; // writes what is queued first

    QString Folder() const;
    void SetFolder(const QString& folder);

    // Queues `story` (up to `end` ms) of a board of `mode`, closed at `closed`, and
    // returns at once.
    void Keep(story::Story story, std::int64_t end, int mode, const QDateTime& closed = QDateTime::currentDateTime());
    // Waits until everything queued is on disk (or has failed).
    void Flush();

    // The kept boards' paths, oldest first.
    QStringList Files() const;
    // The file name a board of `mode` closed at `closed` is kept under (`n` > 0: the
    // name of the n+1-th board closed at that very moment).
    static QString FileName(const QDateTime& closed, int mode, int n = 0);

    // Told of the first failure of this keeper (in the thread that made it); later
    // failures are not told again. Unset, a message box over the active window says it.
    std::function<void(const QString& message)> OnFailure;

private:
    struct Job {
        story::Story story;
        std::int64_t end = 0;
        int mode = 0;
        QDateTime closed;
    };
    // Writes one board and trims the folder; false with `error` set.
    bool write(const Job& job, QString* error);
    void failed(const QString& error);

    mutable std::mutex mutex_; // guards folder_
    QString folder_;
    bool told_ = false;
    QThreadPool writer_; // one thread: the boards are written in the order they closed
};

} // namespace kel::story
