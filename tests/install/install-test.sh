#!/bin/sh
# install-test.sh BUILD: installs the build into a temporary prefix and checks the tree as a
# desktop sees it: the program and its access file and samples in its program directory, the
# command leading there, a valid desktop entry, the icons, and the installed program answering
# without a display.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/vellora.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'MimeType=text/html;' "$entry" || fail "the desktop entry opens no HTML"
grep -qx 'Exec=vellora %f' "$entry" || fail "the desktop entry does not start vellora %f"
for size in 16 24 32 48 64 128 256; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/vellora.png" || fail "no ${size}px icon"
done
program=$prefix/lib/vellora
test "$(readlink -f "$prefix/bin/vellora")" = "$(readlink -f "$program/vellora")" ||
  fail "bin/vellora does not lead to the program"
grep -qx 'ALL_Enabled=1' "$program/VLACCESS.INI" || fail "no access file granting everything"
test -s "$program/samples/index.htm" || fail "no sample documents"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vellora" --version)
test "$version" = "Vellora HTML Viewer Version 1.21" || fail "--version gave: $version"
"$prefix/bin/htmlinspect" tokens "$program/samples/index.htm" >/dev/null ||
  fail "the installed htmlinspect cannot read a sample"
