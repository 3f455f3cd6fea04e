#include "base/Language.h"

#include <QLocale>

namespace kel {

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
        if (lang.startsWith(QLatin1String("en")) || lang == QLatin1String("C")) return QStringLiteral("en");
        if (known.contains(lang)) return lang;
        const QString base = lang.section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (known.contains(base)) return base;
    }
    return QStringLiteral("en");
}

} // namespace kel
