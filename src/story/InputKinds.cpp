#include "story/InputKinds.h"

#include "story/StoryText.h"

namespace kel::story {

namespace {

constexpr int kMaxCoordinate = 1000000;

const char* const kButtonWords[] = {"left", "right", "middle"};

const char* buttonWord(int b) { return b == 1 || b == 2 ? kButtonWords[b] : kButtonWords[0]; }

std::uint8_t buttonOf(const QString& w)
{
    for (std::uint8_t b = 0; b < std::size(kButtonWords); ++b)
        if (w == QLatin1String(kButtonWords[b])) return b;
    throw LineFailure{QStringLiteral("unknown mouse button \"%1\"").arg(w.left(40))};
}

void point(const QStringList& w, int i, Event& e)
{
    e.a = std::int32_t(LineNumber(w.at(i), -kMaxCoordinate, kMaxCoordinate, "a coordinate"));
    e.b = std::int32_t(LineNumber(w.at(i + 1), -kMaxCoordinate, kMaxCoordinate, "a coordinate"));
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
    e.kind = kind.kind;
    switch (kind.args) {
    case InputArgs::KeyCode: e.a = std::int32_t(LineNumber(w.at(1), 0, 65535, "a virtual-key code")); break;
    case InputArgs::ButtonPoint:
        e.button = buttonOf(w.at(1));
        point(w, 2, e);
        break;
    case InputArgs::Point: point(w, 1, e); break;
    case InputArgs::WheelStep:
        if (w.at(1) != QLatin1String("up") && w.at(1) != QLatin1String("down"))
            throw LineFailure{QStringLiteral("%1 up or %1 down").arg(kind.word)};
        e.a = w.at(1) == QLatin1String("up") ? 0 : 1;
        break;
    case InputArgs::Tag: e.a = std::int32_t(LineNumber(w.at(1), 0, 2, "a picture format")); break;
    }
}

void AppendInputLine(QString& s, const Event& e)
{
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
