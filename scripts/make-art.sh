#!/usr/bin/env bash
# Regenerates every picture of assets/ and the icon of data/icons/ from the drawing code in tools/artgen/.
#   scripts/make-art.sh                 build the generator, write assets/
#   scripts/make-art.sh --sheets DIR    also write contact sheets into DIR
# BUILD_DIR picks the build folder (default: build/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
sheets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sheets) [ $# -ge 2 ] || { echo "usage: $0 [--sheets DIR]" >&2; exit 2; }
              sheets=(--sheets "$(realpath -m "$2")"); shift 2 ;;
    *) echo "usage: $0 [--sheets DIR]" >&2; exit 2 ;;
  esac
done
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target kelvaro-artgen -j "$(nproc 2>/dev/null || echo 2)"
QT_QPA_PLATFORM=offscreen "$build/tools/artgen/kelvaro-artgen" "$root/assets" "${sheets[@]}"
QT_QPA_PLATFORM=offscreen "$build/tools/artgen/kelvaro-artgen" --icons "$root/data/icons"
echo "pictures written to $root/assets, the icon to $root/data/icons"
