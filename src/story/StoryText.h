#pragma once
// The text form shared by scripts and saved boards: one command a line, words
// separated by blanks, and quoted strings for names, which may hold anything a
// settings file can (line breaks, quotes, markup, any script).
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kel::story {

// A name as one quoted word: "..." with \\ \" \n \r \t, and \u{HEX} for every other
// control character and for a lone surrogate, so any QString comes back unit for unit.
QString Quote(const QString& text);

// Splits a line into words; a word starting with a quote is read up to its closing
// quote and unescaped. Returns false with `error` set on a bad quote or escape.
bool Tokenize(const QString& line, QStringList& words, QString* error);

// The context the readers' messages are translated in; a message is translated only when
// it is made, on a failure.
struct StoryTr {
    Q_DECLARE_TR_FUNCTIONS(kel::story::Story)
};

// What the readers of these texts throw for a wrong line; they say "line N: " + what.
struct LineFailure {
    QString what;
};
// The number in `word`, within lo..hi (`what` names it in the message, translated in
// StoryTr's context: mark it with QT_TRANSLATE_NOOP("kel::story::Story", ...)); throws LineFailure.
long long LineNumber(const QString& word, long long lo, long long hi, const char* what);
// A number as a script gives it: any that fits a long long, checked by its reader after;
// throws LineFailure (in the script driver's own words, never translated).
long long ScriptNumber(const QString& word);
// Throws LineFailure unless the line's command has exactly `n` arguments.
void ExpectWords(const QStringList& words, int n);
// The format number of a first line, from what follows its "# kelvaro KIND " (a number
// and "(Kelvaro VERSION)"), at most `supported`; `thing` and `kind` name the file in
// the message ("board", "story"; `thing` is translated as `what` above, `kind` is the
// header's own word). Sets `version`; throws LineFailure.
int FormatOfHeader(QString rest, const char* thing, const char* kind, int supported, QString* version);

} // namespace kel::story
