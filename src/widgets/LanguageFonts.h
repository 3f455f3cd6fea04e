#pragma once
// The fixed-size windows keep their sizes in every language; where a translated word
// cannot be shorter and does not fit its place, that widget is drawn a size smaller in
// that language, in the same font.
#include "base/Language.h"

#include <span>

class QWidget;

namespace kel {

struct LanguageFontRule {
    const char* language; // "de", "ja", ...
    const char* window;   // the window's object name
    const char* widget;   // the child's object name
    int smaller;          // points below the window's own size
};

// The program's rules (the README's "In your language" names them).
std::span<const LanguageFontRule> LanguageFontRules();

// Applies the rules of `language` for `window` to its children; the others keep their
// fonts. Called once the window's widgets are made.
void ApplyLanguageFonts(QWidget& window, const QString& language = InstalledLanguage(),
                        std::span<const LanguageFontRule> rules = LanguageFontRules());

} // namespace kel
