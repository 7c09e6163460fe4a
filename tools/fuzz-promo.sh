#!/bin/sh
# Fuzzes the promotion catalogue reader for N seconds (default 180) in a separate
# clang build (build-fuzz-promo). Usage: tools/fuzz-promo.sh [SECONDS]
set -eu
seconds="${1:-180}"
case "$seconds" in *[!0-9]*|'') echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz-promo"
corpus="$build/corpus-catalogue"

# The whole core is built with coverage so the fuzzer sees inside the reader;
# only the fuzz target itself links libFuzzer's main.
CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRESSUP_FUZZ=ON -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
cmake --build "$build" -j"$(nproc)" --target fuzz_catalogue_parser

mkdir -p "$corpus"
printf '%s' '{"gamesData":[{"appVersion":"1.0","appName":"Space Game","appLink":"market://details?id=a.b"},{"appName":"..","appLink":""}],"adsData":{"banner":true,"bannerAdSequence":"Admob","interstitialAdSequence":"Admob","rewardedAdSequence":"Admob"}}' \
    > "$corpus/catalogue.json"
printf '%s' '{"gamesData":[],"other":[[1,2],{"x":null}]}' > "$corpus/empty.json"
cd "$build"
exec ./fuzz_catalogue_parser -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus"
