#include "app/MainStart.h"

#include "app/Settings.h"

#include <QFileInfo>

namespace kel {

QString NotFoundMessage()
{
    return QStringLiteral("Not Found \"Kelvaro.ini\"");
}

bool MainMenuShow(MainState& s, const QString& iniPath)
{
    s.MemberNames.Clear();
    s.EnemyNames.Clear();
    s.IniPath = iniPath;
    const QFileInfo info(iniPath);
    const bool present = info.isFile(); // a folder of that name is no settings file
    if (!present) s.AplStop(NotFoundMessage(), 2);
    GetIni(s, iniPath);
    s.PlyLblFlg = 1;
    s.EneLblFlg = 1;
    s.CoatGreen = true;
    return present;
}

} // namespace kel
