#!/bin/sh
# Writes the service worker into the site with a version made from the files it keeps,
# so a new build replaces the old offline copy.
set -eu
site="$2"
version="$(cd "$site" && cat index.html page.js dressup.js dressup.wasm dressup.data | sha256sum | cut -c1-12)"
sed "s/@VERSION@/$version/" "$1" > "$site/sw.js"
