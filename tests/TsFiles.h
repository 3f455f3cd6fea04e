/*
 * Reads the translation files for the tests and finds entries still lacking a translation.
 * ReadTs() turns one file into a list of messages, Unfinished() filters that list into readable
 * lines, and AddTsRows() gives a data-driven test one row for each file TsFiles() finds. The
 * unnamed namespace gives each source that includes this its own copy.
 */
#pragma once
// The translation files of the sources (i18n/kelvaro_LANG.ts) as the tests read them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

const QString kSource = QStringLiteral(KELVARO_SOURCE_DIR);

// One message of a .ts file: its context, source, translations (one per plural form) and
// the translation's type ("", "unfinished", "obsolete", "vanished").
struct TsMessage {
    QString context, source, type;
    QStringList translations;
};

// `error` is written only on failure, so the caller passes in an empty string. When the XML breaks
// off midway, the messages read so far come back beside the error.
inline std::vector<TsMessage> ReadTs(const QString& path, QString* error)
{
    std::vector<TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return out;
    }
    QXmlStreamReader x(&f);
    QString context;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        // A context's name stands before its messages, so it is kept and given to those that
        // follow.
        if (x.name() == QLatin1String("name")) context = x.readElementText();
        else if (x.name() == QLatin1String("message")) out.push_back({context, {}, {}, {}});
        else if (x.name() == QLatin1String("source") && !out.empty()) out.back().source = x.readElementText();
        else if (x.name() == QLatin1String("translation") && !out.empty()) {
            out.back().type = x.attributes().value(QLatin1String("type")).toString();
            // A plural's texts lie in numerusform children, picked up further down;
            // readElementText() here would fail on those child elements.
            if (x.attributes().value(QLatin1String("numerus")) != QLatin1String("yes"))
                out.back().translations << x.readElementText();
        } else if (x.name() == QLatin1String("numerusform") && !out.empty())
            out.back().translations << x.readElementText();
    }
    if (x.hasError()) *error = path + QStringLiteral(": ") + x.errorString();
    return out;
}

// The entries of a .ts file that are not finished translations, as "context: source (why)".
inline QStringList Unfinished(const QString& path)
{
    QString error;
    const std::vector<TsMessage> messages = ReadTs(path, &error);
    if (!error.isEmpty()) return {error};
    QStringList out;
    for (const TsMessage& m : messages) {
        // A plural counts as empty only when all its forms are: one filled form out of two passes.
        const bool empty = std::all_of(m.translations.begin(), m.translations.end(),
                                       [](const QString& t) { return t.isEmpty(); });
        // One arg() call with all three texts, so a "%1" inside the source text is not itself
        // replaced.
        if (!m.type.isEmpty()) out << QStringLiteral("%1: %2 (%3)").arg(m.context, m.source, m.type);
        else if (m.translations.isEmpty() || empty) out << QStringLiteral("%1: %2 (empty)").arg(m.context, m.source);
    }
    return out;
}

inline QStringList TsFiles()
{
    QStringList out;
    for (const QFileInfo& f : QDir(kSource + QStringLiteral("/i18n")).entryInfoList({"kelvaro_*.ts"}, QDir::Files))
        out << f.absoluteFilePath();
    return out;
}

// For a test's _data function: the column has to exist before the first row is added.
inline void AddTsRows()
{
    QTest::addColumn<QString>("ts");
    for (const QString& ts : TsFiles()) QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
}

} // namespace
