#pragma once
// A drill's layout as lines of text: the same lines in a saved drill (between its
// `open drill` and `play`) and in a script, so a saved drill is the script that makes it.
//   pitch full | half | half goal | grass       (before anything is placed)
//   title "TEXT"
//   place own|opponent|neutral X Y NUMBER ["MEMBER"]
//   place defender X Y win|block
//   place keeper|rivalkeeper X Y
//   place cone|pole|minigoal|flag|mannequin|ladder|hurdle|ring X Y
//   ball X Y
//   zone rect|ellipse X1 Y1 X2 Y2 COLOUR
//   line [dashed] X1 Y1 X2 Y2 COLOUR
//   text X Y SIZE COLOUR "TEXT"
// Positions are shares of the pitch (0 ... 1), colours the pen's names.
#include "story/DrillLayout.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>
#include <QStringList>

namespace kel::story {

// The story format of a saved drill: an older Kelvaro, which reads format 1, refuses
// it as a newer file, while the six boards' files stay format 1 as they always were.
inline constexpr int kDrillFormat = 2;

// The most lines a layout may take: one for each of the most people and pieces it can
// hold, and a few for its pitch, title and ball. A file of endless layout lines is
// refused at the first past it, so reading one costs what its drill does.
inline constexpr int kMaxDrillLines = kMaxDrillOwn + kMaxDrillOpponents + kMaxDrillNeutrals + 2 * kMaxDrillKeepers +
                                      kMaxDrillPieces + 10;

// The word `open` takes for a drill.
inline constexpr char kOpenDrill[] = "drill";

// The pen's colours by the words a layout line gives them, in the pen's order: the
// pen's own names too, marked for the translator where they are shown.
inline constexpr const char* kDrillColourWords[] = {
    QT_TRANSLATE_NOOP("kel::PenStrokes", "purple"), QT_TRANSLATE_NOOP("kel::PenStrokes", "red"),
    QT_TRANSLATE_NOOP("kel::PenStrokes", "blue"),   QT_TRANSLATE_NOOP("kel::PenStrokes", "yellow"),
    QT_TRANSLATE_NOOP("kel::PenStrokes", "white"),  QT_TRANSLATE_NOOP("kel::PenStrokes", "black")};

// A colour's word (an index past the pen's colours wraps, as the layout's limits never let one be).
inline QLatin1String DrillColourWord(int colour)
{
    constexpr int n = int(std::size(kDrillColourWords));
    return QLatin1String(kDrillColourWords[((colour % n) + n) % n]);
}

// The words of the equipment, in DrillEquipment's order.
inline constexpr const char* kDrillEquipmentWords[] = {"cone", "pole", "minigoal", "flag",
                                                       "mannequin", "ladder", "hurdle", "ring"};

// Whether a command is one of the layout's (pitch, title, place, ball, zone, line, text).
bool IsDrillCommand(const QString& cmd);

// Reads one layout line (tokenized, quoted words unquoted) into `d`. Throws LineFailure
// when the line is wrong or would take the layout past one of its limits; `d` is then
// as it was.
void ReadDrillLine(const QStringList& words, DrillLayout& d);
// The same, counting the layout's lines in `lines`: past kMaxDrillLines it throws.
void ReadDrillLine(const QStringList& words, DrillLayout& d, int& lines);

// The layout's lines, each ending in a line break, in the order above (people in
// their order, then the ball, the equipment, zones, lines and texts).
QString DrillLines(const DrillLayout& d);

// A person's and a piece's word ("own", "defender", "cone" ...), as the lines and the
// dump say it.
const char* DrillRoleWord(DrillRole r);
const char* DrillPitchWords(DrillPitch p);

} // namespace kel::story
