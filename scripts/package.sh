#!/usr/bin/env bash
# Builds the Debian packages kelvaro and kelvaro-video (the FFmpeg video module, which
# kelvaro recommends) with Debian's own tools.
#   scripts/package.sh                 a clean build (build-package/), packages into dist/
#   scripts/package.sh --out DIR       the packages into DIR
#   scripts/package.sh --build DIR     package the existing build DIR instead (the tests do:
#                                      same layout and checks, without a second build)
# The clean build takes the compiler flags of dpkg-buildflags (hardening included) and
# installs to /usr; binaries are stripped, library dependencies come from dpkg-shlibdeps,
# the control files from dpkg-gencontrol, the packages from dpkg-deb. Nothing runs as root.
set -euo pipefail
umask 022
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/dist"
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --out) [ $# -ge 2 ] || { echo "usage: $0 [--build DIR] [--out DIR]" >&2; exit 2; }; out="$(realpath -m "$2")"; shift 2 ;;
    --build) [ $# -ge 2 ] || { echo "usage: $0 [--build DIR] [--out DIR]" >&2; exit 2; }; build="$(realpath -m "$2")"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done
for tool in dpkg-buildflags dpkg-shlibdeps dpkg-gencontrol dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install dpkg-dev)" >&2; exit 1; }
done

if [ -z "$build" ]; then
  build="$root/build-package"
  rm -rf "$build"
  # dpkg-buildflags maps the folder it runs in to "." in debug and __FILE__ paths.
  cd "$root"
  # All of Debian's hardening, immediate binding included.
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  launcher=()
  if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
  CPPFLAGS="${CPPFLAGS:-}" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="${CXXFLAGS:-} ${CPPFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${LDFLAGS:-}" \
    -DCMAKE_MODULE_LINKER_FLAGS="${LDFLAGS:-}" -DCMAKE_SHARED_LINKER_FLAGS="${LDFLAGS:-}" "${launcher[@]}" >/dev/null
  cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target kelvaro kelvaro-script kelvaro-video kelvaro_docs kelvaro_starter
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debian" "$out"
cp "$root/packaging/debian/control" "$root/packaging/debian/changelog" "$work/debian/"

for pkg in kelvaro kelvaro-video; do
  stage="$work/$pkg"
  DESTDIR="$stage" cmake --install "$build" --prefix /usr --component "$pkg" >/dev/null
  # The tree as dpkg will own it: files 0644, folders and programs 0755.
  find "$stage" -type d -exec chmod 0755 {} +
  find "$stage" -type f -exec chmod 0644 {} +
  [ ! -d "$stage/usr/bin" ] || chmod 0755 "$stage"/usr/bin/*
  mkdir -p "$stage/DEBIAN"
  elves=()
  while IFS= read -r -d '' f; do
    if [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ]; then elves+=("$f"); fi
  done < <(find "$stage/usr" -type f -print0)
  # Stripped as Debian's dh_strip strips: no symbols, no debug information, no compiler notes.
  for f in "${elves[@]}"; do
    case "$f" in
      *.so) strip --remove-section=.comment --remove-section=.note --strip-unneeded "$f" ;;
      *) strip --remove-section=.comment --remove-section=.note "$f" ;;
    esac
  done
  (cd "$work" && dpkg-shlibdeps -T"debian/$pkg.substvars" "${elves[@]}")
  (cd "$work" && dpkg-gencontrol -p"$pkg" -P"$stage" -T"debian/$pkg.substvars" -f"debian/files")
  (cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum > DEBIAN/md5sums)
  chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$out" >/dev/null
done
version="$(dpkg-parsechangelog -l "$root/packaging/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
ls -1 "$out/kelvaro_${version}_${arch}.deb" "$out/kelvaro-video_${version}_${arch}.deb"
