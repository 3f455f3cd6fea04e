#!/usr/bin/env bash
# The packages as a user gets them: built from this build folder by scripts/package.sh,
# their contents, dependencies and lintian checked, unpacked into a temporary root and run
# there as an ordinary user (nobody, when the test runs as root) with a fresh home.
#   tests/package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$(realpath "$1")"
build="$(realpath "$2")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
chmod 0755 "$tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

step "building the packages"
"$src/scripts/package.sh" --build "$build" --out "$tmp/debs"
version="$(dpkg-parsechangelog -l "$src/packaging/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
main="$tmp/debs/kelvaro_${version}_${arch}.deb"
video="$tmp/debs/kelvaro-video_${version}_${arch}.deb"
[ -f "$main" ] && [ -f "$video" ] || fail "package.sh made no kelvaro and kelvaro-video packages"

step "file lists"
files() { dpkg-deb -c "$1" | awk '$6 !~ /\/$/ {sub(/^\./, "", $6); print $6}' | LC_ALL=C sort; }
owners() { dpkg-deb -c "$1" | awk '{print $2}' | sort -u; }
expected_main="/usr/bin/kelvaro
/usr/bin/kelvaro-script
/usr/share/applications/kelvaro.desktop
/usr/share/doc/kelvaro/changelog.gz
/usr/share/doc/kelvaro/copyright
/usr/share/icons/hicolor/128x128/apps/kelvaro.png
/usr/share/icons/hicolor/16x16/apps/kelvaro.png
/usr/share/icons/hicolor/22x22/apps/kelvaro.png
/usr/share/icons/hicolor/24x24/apps/kelvaro.png
/usr/share/icons/hicolor/256x256/apps/kelvaro.png
/usr/share/icons/hicolor/32x32/apps/kelvaro.png
/usr/share/icons/hicolor/48x48/apps/kelvaro.png
/usr/share/icons/hicolor/64x64/apps/kelvaro.png
/usr/share/kelvaro/Kelvaro.ini
/usr/share/man/man1/kelvaro-script.1.gz
/usr/share/man/man1/kelvaro.1.gz
/usr/share/metainfo/org.example.kelvaro.metainfo.xml
/usr/share/mime/packages/kelvaro.xml"
got_main="$(files "$main" | grep -v '^/usr/share/kelvaro/assets/' | grep -v '^/usr/share/kelvaro/starter/')"
[ "$got_main" = "$expected_main" ] || fail "kelvaro holds other files than expected:$(diff <(echo "$expected_main") <(echo "$got_main"))"
assets_built="$(cd "$build/assets" && find . -type f | sed 's|^\./|/usr/share/kelvaro/assets/|' | LC_ALL=C sort)"
assets_got="$(files "$main" | grep '^/usr/share/kelvaro/assets/')"
[ "$assets_got" = "$assets_built" ] || fail "the packaged pictures are not the build's"
starter_built="$(cd "$build/starter" && find . -type f | sed 's|^\./|/usr/share/kelvaro/starter/|' | LC_ALL=C sort)"
[ "$(files "$main" | grep '^/usr/share/kelvaro/starter/')" = "$starter_built" ] || fail "the packaged starter drills are not the build's"
[ "$(wc -l <<<"$starter_built")" -eq 24 ] || fail "the build has not the 24 starter drills"
for f in Img_Brd1.png frames.pack menu.pack; do grep -qx "/usr/share/kelvaro/assets/$f" <<<"$assets_got" || fail "no $f"; done
expected_video="/usr/lib/kelvaro/libkelvaro-video.so
/usr/share/doc/kelvaro-video/changelog.gz
/usr/share/doc/kelvaro-video/copyright"
[ "$(files "$video")" = "$expected_video" ] || fail "kelvaro-video holds: $(files "$video")"
for deb in "$main" "$video"; do
  [ "$(owners "$deb")" = "root/root" ] || fail "$(basename "$deb"): files not owned by root: $(owners "$deb")"
  # No script of ours runs at install or removal: dpkg's triggers refresh the caches.
  ctl="$(dpkg-deb -I "$deb" | awk '$2 == "bytes," && $4 == "lines" {print $5}' | sort | tr '\n' ' ')"
  [ "$ctl" = "control md5sums " ] || fail "$(basename "$deb") has control members: $ctl"
done

step "dependencies"
field() { dpkg-deb -f "$1" "$2"; }
depends_main="$(field "$main" Depends)"
for need in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libxkbcommon0 libxkbcommon-x11-0 \
            qt6-qpa-plugins fonts-ipafont-gothic fonts-dejavu-core fonts-liberation; do
  grep -Eq "(^|, )$need( |,|$)" <<<"$depends_main" || fail "kelvaro does not depend on $need: $depends_main"
done
if grep -Eq 'libav|libsw' <<<"$depends_main"; then fail "kelvaro depends on FFmpeg: $depends_main"; fi
[ "$(field "$main" Recommends)" = "kelvaro-video, qt6-translations-l10n" ] || fail "kelvaro recommends: $(field "$main" Recommends)"
depends_video="$(field "$video" Depends)"
for need in libavcodec59 libavformat59 libavfilter8 libswscale6 libavutil57 "kelvaro (= $version)"; do
  grep -Fq "$need" <<<"$depends_video" || fail "kelvaro-video does not depend on $need: $depends_video"
done

step "lintian"
lint="$(lintian --display-info "$main" "$video" 2>&1 || true)"
echo "$lint"
if grep -Eq '^(E|W): ' <<<"$lint"; then fail "lintian reports errors or warnings"; fi

step "unpacking"
root="$tmp/root"
mkdir -p "$root" "$tmp/root-novideo"
chmod 0755 "$root" "$tmp/root-novideo"
dpkg-deb -x "$main" "$root"
dpkg-deb -x "$video" "$root"
dpkg-deb -x "$main" "$tmp/root-novideo"
desktop-file-validate "$root/usr/share/applications/kelvaro.desktop" || fail "desktop-file-validate"
grep -qx 'Icon=kelvaro' "$root/usr/share/applications/kelvaro.desktop" || fail "the desktop entry names no icon"
grep -qx 'Exec=kelvaro %f' "$root/usr/share/applications/kelvaro.desktop" || fail "the desktop entry's Exec"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.kelvaro.metainfo.xml" || fail "appstreamcli validate"

step "no path of the build machine in the programs"
for f in "$root/usr/bin/kelvaro" "$root/usr/bin/kelvaro-script" "$root/usr/lib/kelvaro/libkelvaro-video.so"; do
  # Narrow strings (C literals, __FILE__) and UTF-16 ones (QStringLiteral).
  for p in "$src" "$build" "$(dirname "$src")"; do
    if { strings -a "$f"; strings -a -el "$f"; } | grep -F -- "$p/"; then fail "$(basename "$f") holds the path $p"; fi
  done
done
snapshot() { (cd "$1" && find . -printf '%p %M %U %s %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }
before="$(snapshot "$root")"

step "running as an ordinary user"
home="$tmp/home"
mkdir -p "$home/pictures" "$home/boards" "$home/videos" "$home/run"
chmod 0700 "$home/run"
cfg="$home/.config/kelvaro/Kelvaro.ini"
user="$(id -un)"
if [ "$(id -u)" = 0 ]; then
  user=nobody
  chown -R nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  as_user=()
fi
# A clean environment: the user's own folders only, the program found on the PATH.
run() {
  local prefix="$1"; shift
  (cd / && "${as_user[@]}" env -i HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
     XDG_RUNTIME_DIR="$home/run" PATH="$prefix/usr/bin:/usr/bin:/bin" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$@")
}

[ "$(run "$root" kelvaro --version)" = "kelvaro $version" ] || fail "kelvaro --version"
[ "$(run "$root" kelvaro-script --version)" = "kelvaro-script $version" ] || fail "kelvaro-script --version"
run "$root" kelvaro --help | grep -q '^Usage: kelvaro \[FILE.kelvaro | FILE.kelvaroplan\]' || fail "kelvaro --help"
run "$root" kelvaro-script --help | grep -q '^Usage: kelvaro-script \[SCRIPT\]' || fail "kelvaro-script --help"

# The program's first start makes the user's settings from the template; it then runs
# (the main menu stays open until the time limit ends it).
status=0
run "$root" timeout 10 kelvaro > "$tmp/gui.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$tmp/gui.log"; fail "kelvaro ended by itself ($status)"; }
[ -f "$cfg" ] || fail "no settings file in the user's folder after the first start"
cmp -s "$cfg" "$src/data/Kelvaro.ini" || fail "the user's settings are not the template"
[ "$(stat -c %U "$cfg")" = "$user" ] || fail "the user's settings belong to $(stat -c %U "$cfg")"
[ "$(stat -c %a "$cfg" | cut -c1)" -ge 6 ] || fail "the user's settings are $(stat -c %a "$cfg")"

# The desktop's language: German from LANGUAGE (the program's translation from its
# resources, Qt's own from qt6-translations-l10n, so its file dialog says "&Öffnen"); with
# English none at all. The script driver speaks English whatever the language.
lang_report() { run "$root" env "$@" KELVARO_REPORT_LANGUAGE=1 timeout 5 kelvaro 2>&1 >/dev/null | grep -E '^(language|kelvaro translation|qt translation|QFileDialog) ' || true; }
german="$(lang_report LANGUAGE=de)"
grep -qx 'language de' <<<"$german" || fail "LANGUAGE=de: $german"
grep -qx 'kelvaro translation :/i18n/kelvaro_de.qm' <<<"$german" || fail "no German translation of Kelvaro: $german"
grep -qx 'qt translation /usr/share/qt6/translations/qtbase_de.qm' <<<"$german" || fail "no German for Qt's dialogs: $german"
grep -qx 'QFileDialog &Open: &Öffnen' <<<"$german" || fail "Qt's file dialog is not German: $german"
english="$(lang_report LANGUAGE=en_GB)"
[ "$english" = "$(printf 'language en\nkelvaro translation \nqt translation \nQFileDialog &Open: &Open')" ] || fail "English: $english"
run "$root" env LANGUAGE=de kelvaro-script <<<$'open 5\nbogus' > "$tmp/script-de.log" 2>&1 || true
run "$root" kelvaro-script <<<$'open 5\nbogus' > "$tmp/script-en.log" 2>&1 || true
cmp -s "$tmp/script-de.log" "$tmp/script-en.log" || fail "kelvaro-script speaks another language with LANGUAGE=de"

# The Member window's writing, through the script driver: the name lands in the user's
# file and is read at the next start; the template stays as shipped.
run "$root" kelvaro-script <<<$'open 5\nmember 1 "Pkg Tester"' > "$tmp/member.log" 2>&1 || { cat "$tmp/member.log"; fail "member"; }
grep -qx 'Mem1=Pkg Tester' "$cfg" || fail "the member name was not written to the user's settings"
run "$root" kelvaro-script <<<$'open 5\nadvance 100\ndump' > "$tmp/dump.log" 2>&1 || { cat "$tmp/dump.log"; fail "dump"; }
grep -q '"Pkg Tester"' "$tmp/dump.log" || fail "the member name was not read back at the next start"
cmp -s "$root/usr/share/kelvaro/Kelvaro.ini" "$src/data/Kelvaro.ini" || fail "the template changed"

# A picture, a saved board and a video, each where the user chose.
run "$root" kelvaro-script > "$tmp/files.log" 2>&1 <<SCRIPT || { cat "$tmp/files.log"; fail "saving"; }
open 5
advance 300
savepicture jpg $home/pictures/board.jpg
story $home/boards/board.kelvaro
clip mp4 $home/videos/drill.mp4 25
advance 1000
clip end
SCRIPT
grep -q 'cannot\|MessageBox' "$tmp/files.log" && { cat "$tmp/files.log"; fail "a message while saving"; }
[ "$(head -c 3 "$home/pictures/board.jpg" | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "no JPEG picture"
head -n 1 "$home/boards/board.kelvaro" | grep -q '^# kelvaro story ' || fail "no saved board"
[ "$(dd if="$home/videos/drill.mp4" bs=1 skip=4 count=4 2>/dev/null)" = ftyp ] || fail "no MP4 video"
run "$root" kelvaro-script "$home/boards/board.kelvaro" > "$tmp/replay.log" 2>&1 || { cat "$tmp/replay.log"; fail "the saved board does not play"; }

# Without kelvaro-video the program runs and says what to install.
run "$tmp/root-novideo" kelvaro-script > "$tmp/novideo.log" 2>&1 <<SCRIPT || true
open 3
clip gif $home/videos/none.gif 25
advance 200
SCRIPT
grep -q 'install the package kelvaro-video' "$tmp/novideo.log" || { cat "$tmp/novideo.log"; fail "no word of kelvaro-video"; }
[ ! -e "$home/videos/none.gif" ] || fail "a video without the module"

step "the toolbar hidden stays hidden at the next start"
# On a virtual X server: a saved board opened from the command line, Ctrl+T hides its
# toolbar; the next start opens the window without it, 680 high (the board and the
# timeline's strip below it), as the user left it.
cat > "$tmp/toolbar.sh" <<'SCRIPT'
#!/bin/sh
# toolbar.sh BOARD [hide]: prints the board window's height.
kelvaro "$1" > /dev/null 2>&1 &
pid=$!
wid=""
for i in $(seq 1 100); do
  wid="$(xdotool search --onlyvisible --name 'Kelvaro|Training|Tactics|[0-9] : [0-9]' 2>/dev/null | tail -n 1)"
  [ -n "$wid" ] && break
  sleep 0.1
done
sleep 1
xdotool getwindowgeometry "$wid" | awk '/Geometry/ {split($2, s, "x"); print s[2]}'
if [ "$2" = hide ]; then xdotool key --window "$wid" ctrl+t; sleep 1; fi
kill "$pid"; wait "$pid" 2>/dev/null
SCRIPT
chmod 0755 "$tmp/toolbar.sh"
toolbar() {
  (cd / && "${as_user[@]}" env -i HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
     XDG_RUNTIME_DIR="$home/run" PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 \
     xvfb-run -a -s "-screen 0 1280x1024x24" "$tmp/toolbar.sh" "$home/boards/board.kelvaro" "$@")
}
shown="$(toolbar hide)"
hidden="$(toolbar)"
prefs="$home/.config/kelvaro/Preferences.ini"
[ -f "$prefs" ] || fail "no preferences file after hiding the toolbar"
grep -qx 'ToolbarShown=false' "$prefs" || fail "the preferences do not keep the toolbar hidden: $(cat "$prefs")"
[ "$(stat -c %U "$prefs")" = "$user" ] || fail "the preferences belong to $(stat -c %U "$prefs")"
[ "$hidden" = 680 ] && [ "$shown" -gt 680 ] || fail "the board window opened $shown high, then $hidden (toolbar hidden)"

step "nothing under the prefix changed, nothing written but where the user chose"
[ "$(snapshot "$root")" = "$before" ] || fail "the unpacked tree changed: $(diff <(echo "$before") <(snapshot "$root") | head)"
made="$(cd "$home" && find . -type f | LC_ALL=C sort | tr '\n' ' ')"
[ "$made" = "./.config/kelvaro/Kelvaro.ini ./.config/kelvaro/Preferences.ini ./boards/board.kelvaro ./pictures/board.jpg ./videos/drill.mp4 " ] \
  || fail "the home holds: $made"

step "file types"
mime="$tmp/mime"
mkdir -p "$mime/mime/packages"
cp "$root/usr/share/mime/packages/kelvaro.xml" "$mime/mime/packages/"
update-mime-database "$mime/mime" > /dev/null 2>&1
cp "$home/boards/board.kelvaro" "$tmp/renamed.board"
cp "$home/boards/board.kelvaro" "$tmp/noextension"
printf '# kelvaro plan 1\n' > "$tmp/session.kelvaroplan"
printf '# kelvaro plan 1\n' > "$tmp/plan-noextension"
for pair in "board.kelvaro:application/x-kelvaro-board" "renamed.board:application/x-kelvaro-board" \
            "noextension:application/x-kelvaro-board" "session.kelvaroplan:application/x-kelvaro-plan" \
            "plan-noextension:application/x-kelvaro-plan"; do
  f="${pair%%:*}"; want="${pair#*:}"
  [ "$f" = board.kelvaro ] && f="$home/boards/board.kelvaro" || f="$tmp/$f"
  got="$(XDG_DATA_HOME="$mime" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$f" | awk '/standard::content-type/ {print $2}')"
  [ "$got" = "$want" ] || fail "$(basename "$f") is $got, not $want"
done
echo "all package checks passed"
