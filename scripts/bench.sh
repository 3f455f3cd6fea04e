#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/) and prints one table: every
# figure beside its floor or budget, the ratio and the target. The live figures
# (start-up, opening a board, idle and flying CPU, timer rates) come from the real
# windows on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target kelvaro-benchmarks >/dev/null
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$dir/tools/bench/kelvaro-bench" "$@"
