#!/usr/bin/env bash
# The game installed into a fresh prefix plays from there: the installed binary reads
# the installed assets and logs into the state folder, and the desktop entry, the icon
# and the metainfo are in place and valid. Usage: install-test.sh BUILD VERSION APP_ID
set -euo pipefail
build="$1" version="$2" id="$3"
top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
prefix="$top/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/dressup"
for file in bin/dressup share/dressup/assets/config.json share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/48x48/apps/$id.png share/doc/dressup/third-party-notices.txt; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done

grep -q "FreeType" "$prefix/share/doc/dressup/third-party-notices.txt" || fail "the notices leave out FreeType"

# Shells match the window with its launcher by this class, which the game gives its window.
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names no window class"

[ "$("$game" --version)" = "Dress Up Contest $version" ] || fail "--version says: $("$game" --version)"

# A home of its own, so the run writes nothing outside the temporary folder.
home="$top/home"
mkdir -p "$home"
printf 'frames 30\nscene\n' >"$top/script.txt"
out="$(env -u DRESSUP_ASSETS HOME="$home" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
       "$game" --headless --seed 7 --script "$top/script.txt" 2>&1)" || fail "the installed game failed: $out"
grep -q '"scene":"' <<<"$out" || fail "no scene reply: $out"
log="$home/state/dressup/dressup.log"
[ -f "$log" ] || fail "no log in the state folder"
grep -qF "assets from the installed folder: $prefix/share/dressup/assets" "$log" || fail "assets not read from the prefix: $(cat "$log")"
! grep -q "cannot read asset" "$log" || fail "missing assets: $(grep "cannot read asset" "$log")"

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
else
    echo "appstreamcli missing (apt-get install appstream): the metainfo is not validated"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
else
    echo "desktop-file-validate missing (apt-get install desktop-file-utils): the desktop entry is not validated"
fi
echo "installed and played from $prefix"
