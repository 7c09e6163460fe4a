#!/bin/sh
# Fuzzes the save-file loader for N seconds (default 180) in a separate clang
# build (build-fuzz). Usage: tools/fuzz-save.sh [SECONDS]
set -eu
seconds="${1:-180}"
case "$seconds" in *[!0-9]*|'') echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
corpus="$build/corpus-save"

# The whole core is built with coverage so the fuzzer sees inside the loader;
# only the fuzz target itself links libFuzzer's main.
CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRESSUP_FUZZ=ON -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
cmake --build "$build" -j"$(nproc)" --target fuzz_save_loader

mkdir -p "$corpus"
cp "$root/tests/state/golden/default_save.json" "$corpus/default_save.json"
cd "$build"
exec ./fuzz_save_loader -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 "$corpus"
