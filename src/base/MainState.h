#pragma once
// The program-wide state that the main menu holds and every other window reads
// and changes: the mode opened last, team and member names, formation numbers,
// the name-label switches and the coat colour choice.
#include "base/NameList.h"
#include "base/Random.h"
#include "base/RunMemory.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace kel {

enum GameModeKind : int {
    gmDribbleShoot = 0,
    gmThreeOnOne = 1,
    gmFiveOnTwo = 2,
    gmThreeOnThree = 3,
    gmMember = 4,
    gmTactics1 = 5,
    gmTactics2 = 6,
    gmOther = 7,
    gmDrill = 9, // a drill the coach designs (not one of the menu's six boards)
};

// How failures are reported (the main menu's AplStop). kind 1: the program goes on;
// kind 2: the program ends once the current handler has returned.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void AplStop(const QString& message, int kind) = 0;
};

class TFrm_Anim;

struct MainState {
    int GameMode = 0;
    QString IniPath;
    NameList MemberNames;
    NameList EnemyNames;
    int MemCount = 0;
    int EneCount = 0;
    QString TeamName;
    QString EneTeamName;
    std::uint8_t PlyLblFlg = 0;
    std::uint8_t EneLblFlg = 0;
    int MySystemFlg = 0;
    int EneSystemFlg = 0;

    // RdBtn_Green checked (green pitch) or RdBtn_White.
    bool CoatGreen = true;

    // The program's one pseudo-random generator (seed 0 at every start).
    Random Rand;

    // Where failures go; never null while a window is open.
    Reporter* Report = nullptr;
    // The frame store, created at start and alive for the whole run.
    const TFrm_Anim* Anim = nullptr;
    // What this run remembers (the main menu's); shared by every copy of the state.
    // Null: nothing is remembered (a board without the menu).
    RunMemory* Run = nullptr;
    // The folder the document dialogs remember, or null.
    QString* LastFolder() const { return Run ? &Run->DocumentFolder : nullptr; }

    void AplStop(const QString& message, int kind)
    {
        if (Report) Report->AplStop(message, kind);
    }
};

} // namespace kel
