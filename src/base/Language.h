#pragma once
// The language the program speaks to the coach: one of its translations, chosen once from
// the desktop's language (as QLocale() reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG), or
// English, the source and the default.
#include <QString>
#include <QStringList>

namespace kel {

// The languages Kelvaro is translated into, as the translations' file suffixes.
QStringList TranslatedLanguages();

// "ja", "de", "es", "fr", "pt_BR", "it" or "en" (English: an English, unset, C or POSIX
// locale, or any language without a translation).
QString UiLanguage();

} // namespace kel
