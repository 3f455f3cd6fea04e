/*
 * Turns the library's facts about a board into text lines and back. Reading takes one line already
 * split into words, checks it and stores its value in a LibraryInfo; writing puts out the filled
 * fields in a fixed order. Both directions share the same word helpers for categories and age
 * groups, so what is written can be matched again on reading. A wrong line is reported by throwing
 * LineFailure, which the board reader turns into a message with the line's number.
 */
#include "story/LibraryText.h"

#include "story/StoryText.h"

#include <QCoreApplication>

namespace kel::story {

namespace {

constexpr const char* kMinutes = QT_TRANSLATE_NOOP("kel::story::Story", "the minutes");

// Characters as a coach counts them: a character outside the BMP is one.
qsizetype characters(const QString& s)
{
    qsizetype n = 0;
    // Only a low surrogate right after a high one is skipped, so a pair of two units counts as one
    // and a lone surrogate still counts.
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!(s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate())) ++n;
    return n;
}

// A tag or a coaching point is shown on one line: no line break in it, and not too long.
void checkText(const QString& cmd, const QString& text, int longest, bool oneLine)
{
    if (oneLine && text.isEmpty()) throw LineFailure{StoryTr::tr("%1 is empty").arg(cmd)};
    if (characters(text) > longest)
        throw LineFailure{StoryTr::tr("%1 is longer than %2 characters").arg(cmd).arg(longest)};
    if (oneLine && (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))))
        throw LineFailure{StoryTr::tr("%1 is one line (no line break in it)").arg(cmd)};
}

QString wordsOfCategories()
{
    QStringList words;
    for (int i = 1; i < kDrillCategories; ++i) words << QLatin1String(kDrillCategoryWords[std::size_t(i)]);
    return words.join(QLatin1String(", "));
}

} // namespace

QString CategoryWord(DrillCategory c)
{
    // The unsigned cast turns a negative value into a huge index, so the one comparison below
    // covers both ends.
    const auto i = std::size_t(c);
    return i < kDrillCategoryWords.size() ? QLatin1String(kDrillCategoryWords[i]) : QString();
}

DrillCategory CategoryOfWord(const QString& word)
{
    // Starts at 1, so the word at index 0 is never accepted from a line.
    for (int i = 1; i < kDrillCategories; ++i)
        if (word == QLatin1String(kDrillCategoryWords[std::size_t(i)])) return DrillCategory(i);
    return DrillCategory::None;
}

QString AgeGroupWord(int age)
{
    if (age == kAgeAdults) return QStringLiteral("adults");
    if (age >= kMinAgeGroup && age <= kMaxAgeGroup) return QStringLiteral("U%1").arg(age);
    return QString();
}

int AgeGroupOfWord(const QString& word)
{
    if (word == QLatin1String("adults")) return kAgeAdults;
    // Compares with the words as they are written, so "U12" gives 12 while "u12" and "U012" give
    // -1.
    for (int age = kMinAgeGroup; age <= kMaxAgeGroup; ++age)
        if (word == AgeGroupWord(age)) return age;
    return -1;
}

QString AgeGroupName(int age)
{
    // Translated, so for display only: AgeGroupOfWord knows just the untranslated "adults".
    if (age == kAgeAdults) return QCoreApplication::translate("kel::story::Library", "Adults");
    return AgeGroupWord(age);
}

LibraryLine ReadLibraryLine(const QStringList& w, LibraryInfo& lib)
{
    const QString& cmd = w.at(0);
    if (cmd == QLatin1String("category")) {
        ExpectWords(w, 1);
        const DrillCategory c = CategoryOfWord(w.at(1));
        if (c == DrillCategory::None) throw LineFailure{StoryTr::tr("category is one of %1").arg(wordsOfCategories())};
        lib.Category = c;
        return LibraryLine::Category;
    }
    if (cmd == QLatin1String("age")) {
        ExpectWords(w, 1);
        const int age = AgeGroupOfWord(w.at(1));
        if (age < 0) throw LineFailure{StoryTr::tr("age is U%1 to U%2 or adults").arg(kMinAgeGroup).arg(kMaxAgeGroup)};
        lib.AgeGroup = age;
        return LibraryLine::Age;
    }
    if (cmd == QLatin1String("minutes")) {
        ExpectWords(w, 1);
        // The range starts at 1 because 0 means no length is set, and LibraryLines writes no line
        // for it.
        lib.Minutes = int(LineNumber(w.at(1), 1, kMaxLibraryMinutes, kMinutes));
        return LibraryLine::Minutes;
    }
    const bool tag = cmd == QLatin1String("tag"), point = cmd == QLatin1String("point");
    if (tag || point) {
        ExpectWords(w, 1);
        std::vector<QString>& list = tag ? lib.Tags : lib.Points;
        const int most = tag ? kMaxLibraryTags : kMaxLibraryPoints;
        // Checked before adding, so a full list refuses the next line and stays as it was.
        if (int(list.size()) >= most) throw LineFailure{StoryTr::tr("more than %1 %2 lines").arg(most).arg(cmd)};
        checkText(cmd, w.at(1), tag ? kMaxLibraryTagText : kMaxLibraryPointText, true);
        list.push_back(w.at(1));
        return tag ? LibraryLine::Tag : LibraryLine::Point;
    }
    if (cmd == QLatin1String("notes")) {
        ExpectWords(w, 1);
        // Unlike a tag or point, notes may be empty or hold line breaks; only their length is
        // limited.
        checkText(cmd, w.at(1), kMaxLibraryNotesText, false);
        lib.Notes = w.at(1);
        return LibraryLine::Notes;
    }
    // Not an error: ParseOpening goes on to try the team, members and seed lines.
    return LibraryLine::None;
}

// Keep this order: a saved board's reader refuses library lines that come out of it.
QString LibraryLines(const LibraryInfo& lib)
{
    QString s;
    if (lib.Category != DrillCategory::None) s += QStringLiteral("category ") + CategoryWord(lib.Category) + QLatin1Char('\n');
    const QString age = AgeGroupWord(lib.AgeGroup);
    if (!age.isEmpty()) s += QStringLiteral("age ") + age + QLatin1Char('\n');
    if (lib.Minutes > 0) s += QStringLiteral("minutes %1\n").arg(lib.Minutes);
    for (const QString& t : lib.Tags) s += QStringLiteral("tag ") + Quote(t) + QLatin1Char('\n');
    for (const QString& p : lib.Points) s += QStringLiteral("point ") + Quote(p) + QLatin1Char('\n');
    if (!lib.Notes.isEmpty()) s += QStringLiteral("notes ") + Quote(lib.Notes) + QLatin1Char('\n');
    return s;
}

} // namespace kel::story
