#pragma once
// The text form shared by scripts and saved boards: one command a line, words
// separated by blanks, and quoted strings for names, which may hold anything a
// settings file can (line breaks, quotes, markup, any script).
#include <QString>
#include <QStringList>

namespace kel::story {

// A name as one quoted word: "..." with \\ \" \n \r \t, and \u{HEX} for every other
// control character and for a lone surrogate, so any QString comes back unit for unit.
QString Quote(const QString& text);

// Splits a line into words; a word starting with a quote is read up to its closing
// quote and unescaped. Returns false with `error` set on a bad quote or escape.
bool Tokenize(const QString& line, QStringList& words, QString* error);

} // namespace kel::story
