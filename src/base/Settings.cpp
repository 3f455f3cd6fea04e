#include "base/Settings.h"

#include "base/ProfileFile.h"

#include <algorithm>

namespace kel {

namespace {

// Rows of each grid of the member editor below its team-name row.
constexpr int kEditorRows = 40;

// Names are read one by one only up to the highest numbered key the file holds; the
// rest of the count is known to be empty and is added without being stored. A file
// naming a key like "Mem1999999999" would still ask for that many stored names, so
// the one-by-one part stops here: no team has this many members, and every name
// the program shows lies far below it.
constexpr int kMaxNamesRead = 100000;

void readNames(const ProfileFile& ini, const QString& section, const QString& prefix, int count, NameList& list)
{
    if (count <= 0) return;
    const int stored = std::min({count, ini.highestNumberedKey(section, prefix), kMaxNamesRead});
    for (int i = 1; i <= stored; ++i) list.Add(ini.readString(section, prefix + QString::number(i)));
    list.AddEmpty(static_cast<long long>(count) - stored);
}

} // namespace

void GetIni(MainState& s, const QString& path)
{
    // A missing or unreadable file reads as all defaults, like a file without the keys.
    ProfileFile ini;
    ini.load(path);
    s.MemCount = ini.readInteger(QStringLiteral("TeamMemCnt"), QStringLiteral("MemCnt"), 0);
    s.TeamName = ini.readString(QStringLiteral("TeamName"), QStringLiteral("Name"));
    readNames(ini, QStringLiteral("TeamMember"), QStringLiteral("Mem"), s.MemCount, s.MemberNames);
    s.EneCount = ini.readInteger(QStringLiteral("TeamEneCnt"), QStringLiteral("EneCnt"), 0);
    s.EneTeamName = ini.readString(QStringLiteral("EneName"), QStringLiteral("Name"));
    readNames(ini, QStringLiteral("TeamEne"), QStringLiteral("Ene"), s.EneCount, s.EnemyNames);
    s.MySystemFlg = ini.readInteger(QStringLiteral("System"), QStringLiteral("MySystemFlg"), 0);
    s.EneSystemFlg = ini.readInteger(QStringLiteral("System"), QStringLiteral("EneSystemFlg"), 0);
}

bool WriteIni(MainState& s, const QString& path, const QStringList& ownRows, const QStringList& eneRows,
              QString* error)
{
    ProfileFile ini;
    if (!ini.load(path, error)) return false;

    ini.writeString(QStringLiteral("TeamName"), QStringLiteral("Name"), ownRows.value(0));
    for (int row = 1; row <= kEditorRows; ++row)
        ini.writeString(QStringLiteral("TeamMember"), QStringLiteral("Mem") + QString::number(row), ownRows.value(row));
    ini.writeInteger(QStringLiteral("TeamMemCnt"), QStringLiteral("MemCnt"), kEditorRows);
    ini.writeString(QStringLiteral("EneName"), QStringLiteral("Name"), eneRows.value(0));
    for (int row = 1; row <= kEditorRows; ++row)
        ini.writeString(QStringLiteral("TeamEne"), QStringLiteral("Ene") + QString::number(row), eneRows.value(row));
    ini.writeInteger(QStringLiteral("TeamEneCnt"), QStringLiteral("EneCnt"), kEditorRows);

    // All or nothing: the names of one team must never be saved without the other's.
    if (!ini.commit(error)) return false;

    s.MemberNames.Clear();
    s.EnemyNames.Clear();
    GetIni(s, path);
    return true;
}

bool WriteSystemIni(const QString& path, int mySystemFlg, int eneSystemFlg, QString* error)
{
    ProfileFile ini;
    if (!ini.load(path, error)) return false;
    ini.writeInteger(QStringLiteral("System"), QStringLiteral("MySystemFlg"), mySystemFlg);
    ini.writeInteger(QStringLiteral("System"), QStringLiteral("EneSystemFlg"), eneSystemFlg);
    return ini.commit(error);
}

} // namespace kel
