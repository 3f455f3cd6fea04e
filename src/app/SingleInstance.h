#pragma once
// One program per user and display. The first start listens on a local socket private to
// the user; a later start hands it the file it was given (or only asks it to come to the
// front) and ends. The peer may send one short line naming a file, nothing else: the
// running program checks that file as any file it opens and runs nothing it is sent.
#include <QObject>
#include <QString>

#include <sys/types.h>

class QSocketNotifier;

namespace kel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,      // no program ran: this one listens (or runs alone when it cannot)
        HandedOver, // the running program took the file: this start ends
        NoAnswer,   // a program runs but did not answer in time
    };
    // The longest line taken: a path of PATH_MAX bytes and its word.
    static constexpr qsizetype kMaxMessageBytes = 4096 + 16;

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket: in the user's runtime folder ($XDG_RUNTIME_DIR when it is the user's
    // own and private, else the temporary folder), named by the user's id and the display.
    static QString ServerPath();

    // Hands `file` (an absolute path; empty: "come to the front") to the program running
    // for this user and display, or, when none answers at the socket (a crashed one left
    // it behind), becomes that program.
    Outcome Start(const QString& file);
    bool Listening() const;
    // Stops listening and removes the socket, if it is still the one this program made.
    void Stop();

Q_SIGNALS:
    // A later start handed over `path`, a board or a plan by KindOfFile (empty: it only
    // asked for the program to come to the front).
    void Handed(const QString& path);

private:
    class Peer;
    bool listen(const QString& path);
    void accept();
    int server_ = -1; // the listening socket (a plain local socket: Qt's network module stays unloaded)
    QSocketNotifier* incoming_ = nullptr;
    QString path_;
    ino_t inode_ = 0; // of the socket made, so that only it is removed
    int peers_ = 0;
};

} // namespace kel
