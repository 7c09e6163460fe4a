#!/bin/sh
# Writes into the site's page and service worker one version made from every file the site
# serves (so a new build replaces the whole offline copy), the list of those files, the sizes the
# loading bar counts, the indexes of the first and the later pack, and the page's security policy;
# then the compressed copies the server sends.
#   stamp-site.sh TOOLS_WEB_DIR SITE FIRST_INDEX LATER_INDEX
set -eu
web="$1" site="$2" first="$(cat "$3")" later="$(cat "$4")"
cd "$site"
rm -f ./*.gz ./*.br
policy="$(sed 's/[&|]/\\&/g' "$web/policy.txt")"
sed -i "s|@POLICY@|$policy|" index.html
# The offline copy: the files at the top (the install dialog's screenshots below are not needed
# offline, but the version covers them too).
files="$(find . -maxdepth 1 -type f ! -name sw.js ! -name page.js -printf '%f\n' | sort)"
# page.js as written (before its stamp) stands for itself in the version.
version="$( (for f in $files $(find screenshots -type f | sort); do cat "$f"; done; cat "$web/page.js" "$web/sw.js") |
    sha256sum | cut -c1-12)"
list="'./'"
for f in $files page.js; do list="$list, '$f'"; done
stamp() {
    sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$list|" -e "s/@WASM_SIZE@/$(wc -c < dressup.wasm)/" \
        -e "s/@DATA_SIZE@/$(wc -c < dressup.data)/" -e "s/@LATER_SIZE@/$(wc -c < sounds.data)/" \
        -e "s|@FIRST_INDEX@|$first|" -e "s|@LATER_INDEX@|$later|" "$1" > "$2"
}
stamp "$web/sw.js" sw.js
stamp "$web/page.js" page.js
# Pictures are compressed already; everything else goes both ways, at the best level.
for f in *.html *.js *.css *.wasm *.data *.webmanifest *.svg *.txt; do
    [ -f "$f" ] || continue
    gzip -9 -n -k -f "$f"
    brotli -q 11 -k -f "$f"
done
