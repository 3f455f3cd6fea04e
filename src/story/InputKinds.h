#pragma once
// The kinds of input a board takes from outside, in one table: the word a saved board
// and a script write for each, and what follows that word. The story's writer and
// reader and the script driver read this table; the board's Input() handles each kind.
#include "story/StoryText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kel::story {

enum class Kind : std::uint8_t { KeyDown, KeyUp, MouseDown, MouseMove, MouseUp, DblDown, Wheel, Picture };

// What follows an input's word on its line.
enum class InputArgs : std::uint8_t {
    KeyCode,     // a virtual-key code, 0..65535
    ButtonPoint, // left|right|middle X Y
    Point,       // X Y
    WheelStep,   // up|down
    Tag,         // the picture format chosen, 0..2
};

struct InputKind {
    Kind kind;
    QLatin1String word;
    InputArgs args;
};

// One row a kind, in the order of Kind.
inline constexpr InputKind kInputKinds[] = {
    {Kind::KeyDown, QLatin1String("key"), InputArgs::KeyCode},
    {Kind::KeyUp, QLatin1String("keyup"), InputArgs::KeyCode},
    {Kind::MouseDown, QLatin1String("down"), InputArgs::ButtonPoint},
    {Kind::MouseMove, QLatin1String("move"), InputArgs::Point},
    {Kind::MouseUp, QLatin1String("up"), InputArgs::ButtonPoint},
    {Kind::DblDown, QLatin1String("dbldown"), InputArgs::Point},
    {Kind::Wheel, QLatin1String("wheel"), InputArgs::WheelStep},
    {Kind::Picture, QLatin1String("picture"), InputArgs::Tag},
};

constexpr bool inputKindsInOrder()
{
    for (std::size_t i = 0; i < std::size(kInputKinds); ++i)
        if (std::size_t(kInputKinds[i].kind) != i) return false;
    return true;
}
static_assert(inputKindsInOrder(), "kInputKinds is indexed by Kind");

constexpr const InputKind& InputKindOf(Kind kind) { return kInputKinds[std::size_t(kind)]; }

// Words after the input's own.
constexpr int ArgumentCount(InputArgs args)
{
    switch (args) {
    case InputArgs::ButtonPoint: return 3;
    case InputArgs::Point: return 2;
    case InputArgs::KeyCode:
    case InputArgs::WheelStep:
    case InputArgs::Tag: return 1;
    }
    return 0;
}

// The row of an input's word, or null when the word is no input.
const InputKind* FindInputKind(QStringView word);

// Whether a line starting with `c` may be an input: the first letters of the words.
constexpr std::array<bool, 256> kInputFirstLetters = [] {
    std::array<bool, 256> letters{};
    for (const InputKind& k : kInputKinds) letters[static_cast<unsigned char>(k.word.data()[0])] = true;
    return letters;
}();
constexpr bool MayStartInput(char c) { return kInputFirstLetters[static_cast<unsigned char>(c)]; }

// One input; `a`, `b` are the point (or `a` the key code, the wheel's 0 up / 1 down, the
// picture tag).
struct Event {
    std::int64_t t = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    Kind kind = Kind::KeyDown;
    std::uint8_t button = 0; // 0 left, 1 right, 2 middle
};

// Reads the words of an input line of `kind` (its word first, no time) into `e`;
// throws LineFailure when they are wrong.
void ReadInput(const InputKind& kind, const QStringList& words, Event& e);
// Appends the line of `e` (without its line break) as a saved board writes it.
void AppendInputLine(QString& text, const Event& e);

} // namespace kel::story
