/*
 * Translates a single input between its words and an Event, in both directions, guided by the
 * kInputKinds table. FindInputKind picks the row for a word and ReadInput parses what follows by
 * the row's args; AppendInputLine finds the row from the event's kind and writes the same form.
 * Time is not part of these lines, so callers keep their own clock. The switches in ReadInput and
 * AppendInputLine mirror each other and must change together.
 */
#include "story/InputKinds.h"

#include "story/StoryText.h"

namespace kel::story {

namespace {

constexpr int kMaxCoordinate = 1000000;
// What the numbers are called in a message, translated only when one is made.
constexpr const char* kCoordinate = QT_TRANSLATE_NOOP("kel::story::Story", "a coordinate");
constexpr const char* kKeyCode = QT_TRANSLATE_NOOP("kel::story::Story", "a virtual-key code");
constexpr const char* kPictureFormat = QT_TRANSLATE_NOOP("kel::story::Story", "a picture format");

// The position is the button number an Event holds: 0 left, 1 right, 2 middle.
const char* const kButtonWords[] = {"left", "right", "middle"};

// Any number other than 1 or 2 is written as "left", so the table is not read out of bounds.
const char* buttonWord(int b) { return b == 1 || b == 2 ? kButtonWords[b] : kButtonWords[0]; }

std::uint8_t buttonOf(const QString& w)
{
    for (std::uint8_t b = 0; b < std::size(kButtonWords); ++b)
        if (w == QLatin1String(kButtonWords[b])) return b;
    // StoryTr's context by name: lupdate takes the `std::` of this function's type for its class.
    throw LineFailure{QCoreApplication::translate("kel::story::Story", "unknown mouse button \"%1\"").arg(w.left(40))};
}

// Takes X from word i and Y from the next; negative coordinates are allowed.
void point(const QStringList& w, int i, Event& e)
{
    e.a = std::int32_t(LineNumber(w.at(i), -kMaxCoordinate, kMaxCoordinate, kCoordinate));
    e.b = std::int32_t(LineNumber(w.at(i + 1), -kMaxCoordinate, kMaxCoordinate, kCoordinate));
}

void appendNumber(QString& s, std::int32_t n)
{
    s += QLatin1Char(' ');
    s += QString::number(n);
}

} // namespace

const InputKind* FindInputKind(QStringView word)
{
    for (const InputKind& k : kInputKinds)
        if (word == k.word) return &k;
    return nullptr;
}

void ReadInput(const InputKind& kind, const QStringList& w, Event& e)
{
    ExpectWords(w, ArgumentCount(kind.args));
    // e is filled in as the words are read, so a throw further down can leave it partly changed.
    // For "down left 300 -20" the result is button 0, a 300 and b -20.
    e.kind = kind.kind;
    switch (kind.args) {
    case InputArgs::KeyCode: e.a = std::int32_t(LineNumber(w.at(1), 0, 65535, kKeyCode)); break;
    case InputArgs::ButtonPoint:
        e.button = buttonOf(w.at(1));
        point(w, 2, e);
        break;
    case InputArgs::Point: point(w, 1, e); break;
    case InputArgs::WheelStep:
        if (w.at(1) != QLatin1String("up") && w.at(1) != QLatin1String("down"))
            throw LineFailure{StoryTr::tr("%1 up or %1 down").arg(kind.word)};
        e.a = w.at(1) == QLatin1String("up") ? 0 : 1;
        break;
    case InputArgs::Tag: e.a = std::int32_t(LineNumber(w.at(1), 0, 2, kPictureFormat)); break;
    }
}

void AppendInputLine(QString& s, const Event& e)
{
    // Indexes the table directly by kind, which works because the rows are held to the enum's
    // order.
    const InputKind& kind = InputKindOf(e.kind);
    s += kind.word;
    switch (kind.args) {
    case InputArgs::KeyCode:
    case InputArgs::Tag: appendNumber(s, e.a); break;
    case InputArgs::ButtonPoint:
        s += QLatin1Char(' ');
        s += QLatin1String(buttonWord(e.button));
        appendNumber(s, e.a);
        appendNumber(s, e.b);
        break;
    case InputArgs::Point:
        appendNumber(s, e.a);
        appendNumber(s, e.b);
        break;
    case InputArgs::WheelStep: s += QLatin1String(e.a ? " down" : " up"); break;
    }
}

} // namespace kel::story
