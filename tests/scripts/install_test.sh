#!/bin/bash
# Installs the built program into a temporary prefix and checks that a desktop finds
# everything: the binary, the menu entry, the AppStream data and the icons.
# Arguments: source dir, build dir.
set -euo pipefail
src=$1
build=$2
id=io.github.tilgora.Tilgora
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || fail "$tool fehlt (scripts/install-deps.sh)"
done

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -x $prefix/bin/tilgora ]] || fail "bin/tilgora missing"
[[ -f $desktop ]] || fail "desktop file missing"
[[ -f $metainfo ]] || fail "metainfo missing"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "SVG icon missing"
for size in 48 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || fail "$size px icon missing"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
done
[[ -f $prefix/share/doc/tilgora/copyright ]] || fail "copyright file missing"
grep -q "^License: GPL-3.0-or-later" "$prefix/share/doc/tilgora/copyright" ||
  fail "copyright file does not name the licence"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "metainfo does not name the licence"
if [[ -f $src/readme.html ]]; then
  [[ -f $prefix/share/doc/tilgora/readme.html ]] || fail "readme.html not installed"
fi

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$prefix"

# The menu entry must start the installed binary, with the option that keeps its files
# out of the home folder, and the installed icon; the AppStream data must point at it.
grep -qx "Exec=tilgora --desktop" "$desktop" || fail "Exec does not name the binary and option"
grep -qx "Icon=$id" "$desktop" || fail "Icon does not name the installed icon"
grep -qx "Comment\[de\]=Tilgungsrechner für Annuitätendarlehen" "$desktop" ||
  fail "German comment missing"
! grep -q "^Path=" "$desktop" || fail "the menu entry must start in the user's home"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch the desktop file"
echo "install test passed"
