#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer,
# freetype, and zlib with libpng for the game's own PNG decoder) from Debian's own source packages with Debian's emscripten, static,
# into a cache outside the clone keyed by their versions. Emscripten's own ports
# would download them, which cannot work here. A second run reuses the cache.
# Prints the prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"   # emscripten's tools need acorn from there
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 8 ] && jobs=8

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib libpng1.6)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/dressup-web"
apt_dir="$cache_root/apt"

# A private apt set-up that knows Debian's source lines; the machine's stays untouched.
private_apt() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    : > "$apt_dir/sources.list"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list"
    fi
    cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Debug::NoLocking "true";
APT::Sandbox::User "root";
EOF
    export APT_CONFIG="$apt_dir/apt.conf"
    if [ -z "$(ls -A "$apt_dir/lists" | grep -v partial || true)" ] || [ -n "${DRESSUP_WEB_APT_UPDATE:-}" ]; then
        apt-get update -qq -o APT::Sandbox::User="$(id -un)" >&2
    fi
}

source_version() {  # package -> its source version in the private lists
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

private_apt
versions=""
for s in "${sources[@]}"; do
    v="$(source_version "$s")"
    [ -n "$v" ] || { echo "deps.sh: no source package $s in Debian's lists" >&2; exit 1; }
    versions+="$s=$v "
done
emver="$(emcc --version | sed -n 1p)"  # sed reads it all: head would break the pipe
key="$(printf '%s\n%s\n' "$versions" "$emver" | cat - "$0" | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"
if [ -f "$prefix/.done" ]; then
    echo "$prefix"
    exit 0
fi

# The newest version first; a mirror may lack the newest one's files (a security update), so older ones follow.
fetch_source() {  # package
    local v
    for v in $(apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -Vru); do
        apt-get source -qq --download-only "$1=$v" >/dev/null 2>&1 && return 0
        rm -f ./*
    done
    echo "deps.sh: cannot fetch the source of $1" >&2
    return 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "Building the web libraries into $prefix ($versions)" >&2
rm -rf "$prefix"
mkdir -p "$prefix"
cd "$work"
for s in "${sources[@]}"; do
    mkdir "$s" && (cd "$s" && fetch_source "$s" && dpkg-source --no-check -x ./*.dsc src >/dev/null)
done

build() {  # source folder, then cmake options
    local src="$1"; shift
    emcmake cmake -S "$src" -B "$src/_build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" "$@" >"$src.log" 2>&1 || { tail -40 "$src.log" >&2; exit 1; }
    cmake --build "$src/_build" -j"$jobs" >>"$src.log" 2>&1 || { tail -40 "$src.log" >&2; exit 1; }
    cmake --install "$src/_build" >>"$src.log" 2>&1 || { tail -40 "$src.log" >&2; exit 1; }
}

# Debian's zlib source lacks what its CMake file asks for; its own configure script serves.
(cd zlib/src && emconfigure ./configure --static --prefix="$prefix" >../../zlib.log 2>&1 &&
    emmake make -j"$jobs" install >>../../zlib.log 2>&1) || { tail -40 zlib.log >&2; exit 1; }
# The game decodes PNG itself through libpng, with a reader that never reads past the end.
build libpng1.6/src -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
build libsdl2/src -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# Freetype's own copy of zlib would clash with the real one that libpng needs. Only the
# modules a TrueType font needs are registered: the other font formats' drivers (CFF, Type 1,
# bitmap fonts) and the SDF and SVG renderers were download for nothing.
cat > freetype/src/include/freetype/config/ftmodule.h <<'EOF_MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF_MODULES
build freetype/src -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-image/src -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Its nanosvg headers too, SDL's build of them: large pictures are rasterised a band of rows at a time.
install -d "$prefix/include/nanosvg"
install -m 644 libsdl2-image/src/nanosvg.h libsdl2-image/src/nanosvgrast.h "$prefix/include/nanosvg/"
build libsdl2-ttf/src -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# Plain samples and the shipped Ogg Vorbis music, decoded by the bundled stb_vorbis. No WAV
# music: its tag reader brought the C library's character-set tables (about 100 KB compressed).
build libsdl2-mixer/src -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF

printf '%s\n' "$versions" > "$prefix/.done"
echo "$prefix"
