#!/usr/bin/env bash
# Refreshes the translation files i18n/kelvaro_LANG.ts from the sources: new texts are
# added (unfinished, for the translators), texts no longer in the sources are dropped, the
# translations already made are kept. Then translate with Qt Linguist
# (linguist i18n/kelvaro_de.ts) and build: the .qm files are made by the build.
#   scripts/update-translations.sh          every language
#   scripts/update-translations.sh de ja    those languages
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || { echo "$0: $lupdate is missing (apt-get install qt6-l10n-tools)" >&2; exit 1; }
langs=("$@")
if [ ${#langs[@]} -eq 0 ]; then
  for f in i18n/kelvaro_*.ts; do l="${f#i18n/kelvaro_}"; langs+=("${l%.ts}"); done
fi
for lang in "${langs[@]}"; do
  "$lupdate" -I src src -locations none -no-obsolete -source-language en -target-language "$lang" \
    -ts "i18n/kelvaro_$lang.ts"
done
