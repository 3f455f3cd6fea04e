#pragma once
// The language the program speaks to the coach: one of its translations, chosen once from
// the desktop's language (as QLocale() reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG), or
// English, the source and the default.
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kel {

// The languages Kelvaro is translated into, as the translations' file suffixes.
QStringList TranslatedLanguages();

// "ja", "de", "es", "fr", "pt_BR", "it" or "en" (English: an English, unset, C or POSIX
// locale, or any language without a translation).
QString UiLanguage();

// The program's translation and Qt's own (its file dialogs and message boxes) for one
// language, installed for as long as this lives. English installs none: every text stays
// the source's. The program's file comes from the resources (":/i18n/kelvaro_LANG.qm"),
// or from the folder KELVARO_TRANSLATIONS names (the tests' fixtures); Qt's from its
// translations folder.
class UiTranslation {
public:
    explicit UiTranslation(const QString& language = UiLanguage());
    ~UiTranslation();
    UiTranslation(const UiTranslation&) = delete;
    UiTranslation& operator=(const UiTranslation&) = delete;

    const QString& Language() const { return language_; }
    // The program's and Qt's files, where they were found and installed (else empty).
    const QString& OwnFile() const { return ownFile_; }
    const QString& QtFile() const { return qtFile_; }

private:
    QString language_;
    QString ownFile_, qtFile_;
    QTranslator own_, qt_;
};

// Prints the language and the files installed to standard error, with one of Qt's own
// texts as the translator gives it (how the packages are checked, KELVARO_REPORT_LANGUAGE).
void ReportLanguage(const UiTranslation& translation);

// The language of the translation installed now ("en" while none is).
QString InstalledLanguage();

} // namespace kel
