#!/usr/bin/env bash
# One entry point for the two things a developer does:
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build everything, run every test
#                     (and the sanitizer monkey soak, and both fuzzers for a few seconds)
set -euo pipefail
cd "$(dirname "$0")"
what="${1:-run}"
./scripts/install-deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
launcher=()
# A compiler cache, where one is installed, makes rebuilds in several checkouts cheap.
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$jobs"
case "$what" in
  run)  exec ./build/kelvaro ;;
  test)
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    # The monkey soak, built apart with AddressSanitizer and UndefinedBehaviorSanitizer.
    ./scripts/soak.sh
    # Both fuzz targets built and run a few seconds from their seed files, so neither can
    # stop building unseen.
    ./scripts/fuzz.sh 5 settings
    ./scripts/fuzz.sh 5 story ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
