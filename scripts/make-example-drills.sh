#!/usr/bin/env bash
# Makes the example drills of docs/: each docs/drills/NAME.script played by the script
# driver, saved as docs/drills/NAME.kelvaro (open it with F3) and pictured as
# docs/drill-NAME.jpg for the README. Needs a build (build/kelvaro-script).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
for d in rondo two-v-one small-sided; do
  { cat "docs/drills/$d.script"; echo "story docs/drills/$d.kelvaro"; echo "savepicture jpg docs/drill-$d.jpg"; } \
    | "$build/kelvaro-script" >/dev/null
  echo "docs/drills/$d.kelvaro, docs/drill-$d.jpg"
done
