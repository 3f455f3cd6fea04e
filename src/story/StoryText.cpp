/*
 * Turns strings into words of a story line and back, and checks numbers and headers. Quote writes
 * a string as one quoted word that stays on its line; Tokenize splits a line and undoes those
 * escapes, so the two must change together. Tokenize reports a bad line by returning false, while
 * the number, word count and header checks throw LineFailure with the message to show.
 */
#include "story/StoryText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace kel::story {

QString Quote(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); continue;
        case '"': out += QLatin1String("\\\""); continue;
        case '\n': out += QLatin1String("\\n"); continue;
        case '\r': out += QLatin1String("\\r"); continue;
        case '\t': out += QLatin1String("\\t"); continue;
        default: break;
        }
        // Control characters, separators that would break the line, and surrogates
        // without their partner are written by number.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029 || c.isSurrogate()) {
            out += QStringLiteral("\\u{%1}").arg(unsigned(u), 0, 16);
            continue;
        }
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

namespace {

// \r counts as a blank, so a line ending in \r\n leaves no stray character in its last word.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); }

} // namespace

// A blank line gives true and no words, and "" gives one empty word. On failure `words` keeps what
// was read before the fault.
bool Tokenize(const QString& line, QStringList& words, QString* error)
{
    words.clear();
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    while (i < n) {
        while (i < n && isBlank(line.at(i))) ++i;
        if (i >= n) break;
        // A quote opens a quoted word only at the word's start: a"b is taken as it stands.
        if (line.at(i) != QLatin1Char('"')) {
            const qsizetype start = i;
            while (i < n && !isBlank(line.at(i))) ++i;
            words << line.mid(start, i - start);
            continue;
        }
        ++i;
        QString word;
        bool closed = false;
        while (i < n) {
            const QChar c = line.at(i++);
            if (c == QLatin1Char('"')) {
                closed = true;
                break;
            }
            if (c != QLatin1Char('\\')) {
                word += c;
                continue;
            }
            if (i >= n) break;
            const QChar e = line.at(i++);
            switch (e.unicode()) {
            case '\\': word += QLatin1Char('\\'); break;
            case '"': word += QLatin1Char('"'); break;
            case 'n': word += QLatin1Char('\n'); break;
            case 'r': word += QLatin1Char('\r'); break;
            case 't': word += QLatin1Char('\t'); break;
            case 'u': {
                if (i >= n || line.at(i) != QLatin1Char('{')) return fail(StoryTr::tr("\\u must be followed by {HEX}"));
                // `i` stands on the opening brace, so close - i - 1 counts the digits: {1f600}
                // gives 5.
                const qsizetype close = line.indexOf(QLatin1Char('}'), i);
                if (close < 0 || close - i - 1 < 1 || close - i - 1 > 6)
                    return fail(StoryTr::tr("\\u{...} takes 1 to 6 hex digits"));
                const QString digits = line.mid(i + 1, close - i - 1);
                // Each character is tested because toUInt would also take a sign or blanks; the
                // 0x80 bound keeps isxdigit within the values it is defined for.
                bool ok = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.unicode() < 0x80 && std::isxdigit(c.unicode()); });
                const uint v = ok ? digits.toUInt(&ok, 16) : 0;
                if (!ok || v > 0x10ffff) return fail(StoryTr::tr("\\u{...} is not a character number"));
                // Above ffff a character takes two UTF-16 units. Up to there the unit is added as
                // it is, so a lone surrogate written by Quote comes back unchanged.
                if (v > 0xffff) {
                    const char32_t cp = v;
                    word += QString::fromUcs4(&cp, 1);
                } else {
                    word += QChar(char16_t(v));
                }
                i = close + 1;
                break;
            }
            default: return fail(StoryTr::tr("unknown escape \\%1 in a quoted name").arg(e));
            }
        }
        if (!closed) return fail(StoryTr::tr("a quoted name is not closed"));
        if (i < n && !isBlank(line.at(i))) return fail(StoryTr::tr("a quoted name must be followed by a blank"));
        words << word;
    }
    return true;
}

namespace {

// Digits only, after an optional sign: Qt's reading of a number stops at a NUL character
// and takes blanks around it, which would let a damaged number through.
bool plainNumber(QStringView w)
{
    if (w.startsWith(QLatin1Char('-')) || w.startsWith(QLatin1Char('+'))) w = w.mid(1);
    return !w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A word as a message shows it: control characters by number, as a quoted name writes them.
QString shown(const QString& w)
{
    QString s;
    for (const QChar c : w)
        s += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\u{%1}").arg(unsigned(c.unicode()), 0, 16) : QString(c);
    return s;
}

} // namespace

// Both bounds are allowed values. A number too large for a long long fails in toLongLong and is
// reported as not a number, not as out of range.
long long LineNumber(const QString& w, long long lo, long long hi, const char* what)
{
    bool ok = false;
    const long long v = plainNumber(w) ? w.toLongLong(&ok) : 0;
    if (!ok) throw LineFailure{StoryTr::tr("\"%1\" is not a number").arg(shown(w.left(40)))};
    if (v < lo || v > hi) throw LineFailure{StoryTr::tr("%1 must be %2..%3").arg(StoryTr::tr(what)).arg(lo).arg(hi)};
    return v;
}

// Takes any value a long long holds; unlike LineNumber it checks no range and leaves its message
// untranslated.
long long ScriptNumber(const QString& w)
{
    bool ok = false;
    const long long v = plainNumber(w) ? w.toLongLong(&ok) : 0;
    if (!ok) throw LineFailure{QStringLiteral("\"%1\" is not a number").arg(shown(w))};
    return v;
}

// `w` includes the command, so n arguments make n + 1 words; it must hold at least the command,
// which the message names.
void ExpectWords(const QStringList& w, int n)
{
    if (w.size() != n + 1) throw LineFailure{StoryTr::tr("%1 takes %2 argument(s)").arg(w.at(0)).arg(n)};
}

// `rest` is what follows the fixed start of the header: "1 (Kelvaro abc)" returns 1 and sets
// `version` to abc, while a plain "1" sets it empty. `version` is touched only when the format is
// accepted.
int FormatOfHeader(QString rest, const char* thing, const char* kind, int supported, QString* version)
{
    if (rest.endsWith(QLatin1Char('\r'))) rest.chop(1);
    // At most nine digits are matched, so toInt cannot overflow.
    static const QRegularExpression head(QStringLiteral("^(\\d{1,9})(?:\\s+\\(Kelvaro ([^)]*)\\))?\\s*$"));
    const QRegularExpressionMatch m = head.match(rest);
    if (!m.hasMatch()) throw LineFailure{StoryTr::tr("the format version is not a number")};
    const int format = m.captured(1).toInt();
    if (format > supported)
        throw LineFailure{StoryTr::tr("the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5")
                              .arg(StoryTr::tr(thing), QLatin1String(kind))
                              .arg(format)
                              .arg(m.captured(2).isEmpty() ? QString() : StoryTr::tr(", Kelvaro %1").arg(m.captured(2)))
                              .arg(supported)};
    if (format < 1) throw LineFailure{StoryTr::tr("unknown %1 format %2").arg(QLatin1String(kind)).arg(format)};
    if (version) *version = m.captured(2);
    return format;
}

} // namespace kel::story
