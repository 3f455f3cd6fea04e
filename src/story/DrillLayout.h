#pragma once
// A drill the coach designs: its pitch, title, people, ball, equipment and marks, as
// plain data. Every position is a share of the pitch (0 ... 1 across and down, as the
// board places its actors), so a layout is the same at any zoom and in any picture.
// The board builds its actors from it, the designer edits it, a saved drill holds it
// as its opening; the limits below are what the reader and the designer both keep to.
#include <QString>

#include <cstdint>
#include <vector>

namespace kel::story {

enum class DrillPitch : std::uint8_t {
    Full,     // the tactics boards' full pitch
    Half,     // the drills' half pitch, no goal
    HalfGoal, // the half pitch with its goal: nets, goal judging and the keeper's area
    Grass,    // plain grass without lines
};

enum class DrillRole : std::uint8_t {
    Own,         // your player, blue, steered by the coach
    Opponent,    // an opponent steered by the coach, red
    Neutral,     // a neutral in a yellow bib, plays with your team
    DefenderWin, // a computer defender that goes for the ball and wins it
    DefenderBlock, // a computer defender that blocks the passing lane
    Keeper,      // your keeper
    RivalKeeper, // the opponents' keeper, guarding the goal
};

enum class DrillEquipment : std::uint8_t { Cone, Pole, MiniGoal, Flag, Mannequin, Ladder, Hurdle, Ring };
inline constexpr int kDrillEquipmentKinds = 8;

struct DrillPerson {
    DrillRole Role = DrillRole::Own;
    double X = 0.5, Y = 0.5;
    int Number = 0;  // 1 ... 99 for players (own, opponent, neutral); 0 for defenders and keepers
    QString Member;  // an own player's member name, optional
    bool operator==(const DrillPerson&) const = default;
};

struct DrillPiece {
    DrillEquipment Kind = DrillEquipment::Cone;
    double X = 0.5, Y = 0.5;
    bool operator==(const DrillPiece&) const = default;
};

enum class ZoneShape : std::uint8_t { Rect, Ellipse };

// A mark's colour is one of the pen's six (its index in PenColours(); the driver's and
// the file's word is the pen's colour name).
struct DrillZone {
    ZoneShape Shape = ZoneShape::Rect;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Colour = 0;
    bool operator==(const DrillZone&) const = default;
};

struct DrillLine {
    bool Dashed = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Colour = 0;
    bool operator==(const DrillLine&) const = default;
};

struct DrillText {
    double X = 0, Y = 0;
    int Size = 16; // board pixels
    int Colour = 0;
    QString Text;
    bool operator==(const DrillText&) const = default;
};

// What a drill may hold; beyond these the reader refuses the file and the designer
// makes nothing.
inline constexpr int kMaxDrillOwn = 10;        // own players
inline constexpr int kMaxDrillOpponents = 10;  // steered opponents and computer defenders together
inline constexpr int kMaxDrillNeutrals = 10;
inline constexpr int kMaxDrillKeepers = 1;     // of each side
inline constexpr int kMaxDrillPieces = 200;    // equipment and marks together
inline constexpr int kMinDrillNumber = 1, kMaxDrillNumber = 99;
inline constexpr int kMaxDrillText = 200;      // characters of a title or a label
inline constexpr int kMinDrillTextSize = 8, kMaxDrillTextSize = 48;

struct DrillLayout {
    QString Title;
    DrillPitch Pitch = DrillPitch::Half;
    std::vector<DrillPerson> People;
    bool HasBall = true;
    double BallX = 0.5, BallY = 0.5;
    std::vector<DrillPiece> Equipment;
    std::vector<DrillZone> Zones;
    std::vector<DrillLine> Lines;
    std::vector<DrillText> Texts;
    bool operator==(const DrillLayout&) const = default;
};

// What is wrong with a layout (the first thing found, in the user's words), or an empty
// text when it keeps every limit above.
QString DrillLayoutError(const DrillLayout& d);

} // namespace kel::story
