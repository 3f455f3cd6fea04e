#!/usr/bin/env bash
# The peak memory of reading a large session plan, for the soak and by hand:
#   scripts/plan-memory.sh [MB] [blank|moves|keys] [BUILD]     (default 200, blank, build)
# Writes a plan of about MB megabytes whose one entry's board holds the bulk (blank board
# lines, mouse moves or key presses), has the driver write its handout and prints the peak
# resident memory against the file's size. Fails when the peak is over 3 times the size
# (the driver's own start-up, measured with a small plan, is taken off first). The reader
# alone holds to that for every shape (tst_plan); with `moves` and `keys` the handout's
# picture plays each input of the board and takes more than the reading.
set -euo pipefail
cd "$(dirname "$0")/.."
mb="${1:-200}"
shape="${2:-blank}"
build="${3:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# plan FILE BULK-LINES: a plan of one entry whose board has BULK-LINES lines of the shape.
plan() {
  local file="$1" lines="$2" line
  case "$shape" in
    blank) line='|' ;;
    moves) line='| move 300 200' ;;
    keys) line='| key 0' ;;
    *) echo "usage: scripts/plan-memory.sh [MB] [blank|moves|keys] [BUILD]" >&2; exit 2 ;;
  esac
  {
    printf '# kelvaro plan 1\ntitle "Memory"\nentry "Bulk"\n'
    printf '| # kelvaro story 1\n| nosettings\n| open 6\n| advance 100\n| down left 300 200\n'
    { yes "$line" || true; } | head -n "$lines"
    printf '| up left 300 200\n| advance 100\n| # end\n# end\n'
  } >"$file"
}

peak_kb() {
  /usr/bin/time -f '%M' -o "$work/time" env QT_QPA_PLATFORM=offscreen "$build/kelvaro-script" "$1" >/dev/null 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  cat "$work/time"
}

case "$shape" in blank) per=2 ;; moves) per=15 ;; keys) per=8 ;; *) per=2 ;; esac
plan "$work/small.kelvaroplan" 10
plan "$work/big.kelvaroplan" $((mb * 1024 * 1024 / per))
printf 'handout %s %s\n' "$work/small.kelvaroplan" "$work/small.pdf" >"$work/small.script"
printf 'handout %s %s\n' "$work/big.kelvaroplan" "$work/big.pdf" >"$work/big.script"
base="$(peak_kb "$work/small.script")"
peak="$(peak_kb "$work/big.script")"
size="$(stat -c %s "$work/big.kelvaroplan")"
awk -v base="$base" -v peak="$peak" -v size="$size" 'BEGIN {
  ratio = (peak - base) * 1024 / size
  printf "plan %.0f MB: peak %.0f MB (start-up %.0f MB), %.2f times its size\n", size / 1048576, peak / 1024, base / 1024, ratio
  exit ratio <= 3 ? 0 : 1
}'
