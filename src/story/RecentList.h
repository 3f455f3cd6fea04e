#pragma once
// What the main menu's File ▸ Open recent lists: the boards kept in the recent boards'
// folder and the session plans opened or saved from the menu, newest first. The plans and
// the moment the list was last cleared are noted in a small file of its own in that folder
// (`.recent-list`), never in Kelvaro.ini; clearing the list leaves every board and plan file
// where it is.
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <vector>

namespace kel {

namespace story {
class RecentBoards;
}

struct RecentEntry {
    QString Path;
    QString Name; // the board's name, or the plan file's name without its extension
    QDateTime When;
    bool Plan = false;
};

class RecentList {
    Q_DECLARE_TR_FUNCTIONS(kel::RecentList)
public:
    static constexpr int Shown = 10;

    explicit RecentList(const story::RecentBoards& boards) : boards_(boards) {}

    // The newest entries (at most `count`), newest first.
    std::vector<RecentEntry> Newest(int count = Shown) const;
    // The plans noted since the list was last cleared, newest first, whether their files
    // are there or not (the drill library lists them).
    std::vector<RecentEntry> Plans() const { return read().plans; }
    // A plan opened or saved at `when`: first in the list from now on.
    void NotePlan(const QString& path, const QDateTime& when = QDateTime::currentDateTime());
    // Empties the list as of `when`: boards kept before then and every plan noted so far
    // are no longer listed; their files stay.
    void Clear(const QDateTime& when = QDateTime::currentDateTime());
    // The file the plans and the clearing are noted in.
    QString ListFile() const;

    // An entry as the menu shows it ("Kelvaro2, 02/01/2027 05:30").
    static QString Label(const RecentEntry& entry);

private:
    struct Noted {
        QDateTime cleared;
        std::vector<RecentEntry> plans; // newest first
    };
    Noted read() const;
    bool write(const Noted& noted) const;

    const story::RecentBoards& boards_;
};

} // namespace kel
