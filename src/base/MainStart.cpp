#include "base/MainStart.h"

#include "base/ProfileFile.h"
#include "base/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kel {

namespace {
// The context the start's messages are translated in.
struct MainStartTr {
    Q_DECLARE_TR_FUNCTIONS(kel::MainStart)
};
} // namespace

QString NotFoundMessage()
{
    return MainStartTr::tr("Not Found \"Kelvaro.ini\"");
}

bool MainMenuShow(MainState& s, const QString& iniPath)
{
    s.MemberNames.Clear();
    s.EnemyNames.Clear();
    s.IniPath = iniPath;
    // A file that is there but cannot be the settings file (a folder, a pipe, a loop of
    // links, far too large) ends the program as a missing one does, saying what it is.
    const QString refusal = ProfileFile::Refusal(iniPath);
    const bool present = refusal.isEmpty() && QFileInfo::exists(iniPath);
    if (!refusal.isEmpty()) s.AplStop(MainStartTr::tr("Cannot read \"%1\": %2").arg(iniPath, refusal), 2);
    else if (!present) s.AplStop(NotFoundMessage(), 2);
    GetIni(s, iniPath);
    s.PlyLblFlg = 1;
    s.EneLblFlg = 1;
    s.CoatGreen = true;
    return present;
}

} // namespace kel
