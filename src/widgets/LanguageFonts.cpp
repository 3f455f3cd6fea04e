#include "widgets/LanguageFonts.h"

#include <QWidget>

#include <array>

namespace kel {

std::span<const LanguageFontRule> LanguageFontRules()
{
    // The main menu's "Coat Color" box is 97 pixels wide; its Spanish and Portuguese titles
    // name the pitch in full and are a few pixels wider at 8 points.
    static constexpr std::array<LanguageFontRule, 2> kRules{{
        {"es", "Frm_Main", "GrpBx_CoatColor", 1},
        {"pt_BR", "Frm_Main", "GrpBx_CoatColor", 1},
    }};
    return kRules;
}

void ApplyLanguageFonts(QWidget& window, const QString& language, std::span<const LanguageFontRule> rules)
{
    for (const LanguageFontRule& r : rules) {
        if (language != QLatin1String(r.language) || window.objectName() != QLatin1String(r.window)) continue;
        QWidget* w = window.findChild<QWidget*>(QLatin1String(r.widget));
        if (!w) continue;
        QFont f = window.font();
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() - r.smaller);
        else f.setPixelSize(f.pixelSize() - r.smaller);
        w->setFont(f);
    }
}

} // namespace kel
