#!/usr/bin/env bash
# The monkey soak under AddressSanitizer and UndefinedBehaviorSanitizer: builds only
# kelvaro-soak in build-asan/ and plays every board for 10 minutes of board time with
# a fresh seed (printed first; pass --seed N to replay one). Any sanitizer report, a
# failed check or memory that keeps growing fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-asan
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B "$dir" -DKELVARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The build runs the instrumented frame packer; what it leaves unfreed at exit is no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" -j "$jobs" --target kelvaro-soak >/dev/null

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the font and graphics libraries are theirs; ours are never suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tools/soak/lsan.supp:print_suppressions=0"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
"$dir/tools/soak/kelvaro-soak" "$@" >"$log" 2>&1 || status=$?
cat "$log"
if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer" "$log"; then
  echo "a sanitizer reported a fault" >&2
  [ "$status" -ne 0 ] || status=1
fi
if [ "$status" -ne 0 ]; then
  echo "soak: 0 passed, 1 failed"
  exit "$status"
fi
echo "soak: 1 passed, 0 failed"
