#!/usr/bin/env bash
# Fuzzes a reader with libFuzzer for a given time:
#   scripts/fuzz.sh [SECONDS] [settings|story|plan]     (default 300, settings)
# settings: the settings reader and writer; story: the saved-board reader; plan: the
# session-plan reader.
# Builds with clang in build-fuzz/, starts from the hostile files of the tests and
# keeps what it learns in build-fuzz/corpus (corpus-story, corpus-plan for the others). A finding is written as
# build-fuzz/crash-* (replay: build-fuzz/tools/fuzz/kelvaro-fuzz-TARGET FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
target="${2:-settings}"
case "$target" in
  settings) corpus=corpus; seeds=(../tests/data/hostile ../data) ;;
  story) corpus=corpus-story; seeds=(../tests/data/hostile-story) ;;
  plan) corpus=corpus-plan; seeds=(../tests/data/hostile-plan) ;;
  *) echo "usage: scripts/fuzz.sh [SECONDS] [settings|story|plan]" >&2; exit 2 ;;
esac
./scripts/install-deps.sh
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target "kelvaro-fuzz-$target" >/dev/null
mkdir -p "$dir/$corpus"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
exec "./tools/fuzz/kelvaro-fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 -print_final_stats=1 "$corpus" "${seeds[@]}"
