#include "base/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>

namespace kel {

namespace {
QString g_installed = QStringLiteral("en");
} // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("ja"), QStringLiteral("de"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("it")};
}

QString UiLanguage()
{
    // The desktop's languages in order of preference; the first one translated (or English) wins.
    const QStringList known = TranslatedLanguages();
    for (QString lang : QLocale().uiLanguages()) {
        lang.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (lang.startsWith(QLatin1String("en")) || lang == QLatin1String("C") || lang == QLatin1String("POSIX"))
            return QStringLiteral("en");
        if (known.contains(lang)) return lang;
        const QString base = lang.section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (known.contains(base)) return base;
    }
    return QStringLiteral("en");
}

UiTranslation::UiTranslation(const QString& language) : language_(language)
{
    if (!TranslatedLanguages().contains(language_)) return;
    g_installed = language_;
    // Both files are mapped, not read: the resource is part of the program, and QTranslator
    // maps a file on disk.
    const QString fixtures = qEnvironmentVariable("KELVARO_TRANSLATIONS");
    const QString ownDir = fixtures.isEmpty() ? QStringLiteral(":/i18n") : fixtures;
    const QString own = QStringLiteral("kelvaro_") + language_;
    // installTranslator() answers false for a file with no entries yet, but installs it all
    // the same: it is removed again whatever it answered.
    if (own_.load(own, ownDir)) {
        QCoreApplication::installTranslator(&own_);
        ownFile_ = QDir(ownDir).filePath(own + QStringLiteral(".qm"));
    }
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString qt = QStringLiteral("qtbase_") + language_;
    if (qt_.load(qt, qtDir)) {
        QCoreApplication::installTranslator(&qt_);
        qtFile_ = QDir(qtDir).filePath(qt + QStringLiteral(".qm"));
    }
}

UiTranslation::~UiTranslation()
{
    if (g_installed == language_) g_installed = QStringLiteral("en");
    if (!ownFile_.isEmpty()) QCoreApplication::removeTranslator(&own_);
    if (!qtFile_.isEmpty()) QCoreApplication::removeTranslator(&qt_);
}

void ReportLanguage(const UiTranslation& translation)
{
    // Qt's own text, kept out of the program's translation files (lupdate reads literals).
    static const char kQtContext[] = "QFileDialog", kQtOpen[] = "&Open";
    const QString report = QStringLiteral("language %1\nkelvaro translation %2\nqt translation %3\n"
                                          "QFileDialog &Open: %4\n")
                               .arg(translation.Language(), translation.OwnFile(), translation.QtFile(),
                                    QCoreApplication::translate(kQtContext, kQtOpen));
    std::fputs(report.toUtf8().constData(), stderr);
}

QString InstalledLanguage()
{
    return g_installed;
}

} // namespace kel
