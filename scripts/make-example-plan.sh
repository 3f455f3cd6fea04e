#!/usr/bin/env bash
# Makes the example session plan of docs/: its three boards played by the script driver
# from docs/plan/*.script, put into docs/example-session.kelvaroplan (each board's saved
# story behind "| "), its handout docs/example-session.pdf and the README's picture of the
# handout's first page, docs/handout.png. Needs a build (build/kelvaro-script) and pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for b in warm-up drill game; do
  { cat "docs/plan/$b.script"; echo "story $tmp/$b.kelvaro"; } | "$build/kelvaro-script" >/dev/null
done
# entry TITLE MINUTES POINTS MOMENT BOARD: one entry, its texts already quoted.
entry() {
  printf 'entry %s\nminutes %s\npoints %s\nmoment %s\n' "$1" "$2" "$3" "$4"
  sed 's/^/| /; s/^| $/|/' "$5"
}
{
  echo '# kelvaro plan 1 (Kelvaro 1.2)'
  echo 'title "Tuesday, U12: keep the ball, then attack the goal"'
  echo 'date "2026-12-15"'
  echo 'team "U12"'
  echo 'notes "Bibs in three colours, 12 cones, 2 goals.\nDrinks break after the drill."'
  entry '"Warm-up: rondo 3 : 1"' 15 \
    '"Open your body to the ball before it arrives\nScan: know your next pass before you receive\nTwo touches at most"' \
    3000 "$tmp/warm-up.kelvaro"
  entry '"Drill: run into space, pass into the run"' 20 \
    '"The runner goes first, the pass follows\nPass in front of the runner, not to his feet\nFinish first time where you can"' \
    end "$tmp/drill.kelvaro"
  entry '"Game: 11 v 11, switch of play"' 25 \
    '"Play the ball wide, then inside (red arrows)\nFull backs overlap when the winger receives\nWin it back within five seconds"' \
    end "$tmp/game.kelvaro"
  echo '# end'
} >docs/example-session.kelvaroplan
echo 'handout docs/example-session.kelvaroplan docs/example-session.pdf' | LANG=C.UTF-8 "$build/kelvaro-script"
pdftoppm -r 70 -png -singlefile -f 1 -l 1 docs/example-session.pdf docs/handout
echo "docs/example-session.kelvaroplan, docs/example-session.pdf, docs/handout.png"
