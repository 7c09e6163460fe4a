#!/usr/bin/env bash
# Builds every fuzz target (tests/fuzz/fuzz_*.cpp) once with clang and libFuzzer
# in build-fuzz, runs each for SECONDS (default 120) from its seeds in
# tests/fuzz/corpus/NAME, and says how many inputs each ran and whether it
# crashed or hung (an input taking over 10 s counts as a hang).
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   TARGET: png_decoder or fuzz_png_decoder
set -euo pipefail
shopt -s nullglob
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

seconds=120
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then seconds="$1"; shift; fi
all=()
for src in "$root"/tests/fuzz/fuzz_*.cpp; do all+=("$(basename "$src" .cpp)"); done
targets=()
for t in "${@:-${all[@]}}"; do
    t="fuzz_${t#fuzz_}"
    [ -f "$root/tests/fuzz/$t.cpp" ] || { echo "no fuzz target $t; there are: ${all[*]}" >&2; exit 2; }
    targets+=("$t")
done
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-dev" >&2; exit 2; }

# The whole core is built with coverage so the fuzzers see inside it; only the
# targets themselves link libFuzzer's main.
CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRESSUP_FUZZ=ON -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" >/dev/null
cmake --build "$build" -j8 --target "${targets[@]}"

summary=()
failed=0
for t in "${targets[@]}"; do
    name="${t#fuzz_}"
    corpus="$build/corpus-$name"
    artifacts="$build/artifacts-$name/"
    log="$build/$t.log"
    mkdir -p "$corpus" "$artifacts"
    seeds=("$root/tests/fuzz/corpus/$name"/*)
    [ ${#seeds[@]} -eq 0 ] || cp -L "${seeds[@]}" "$corpus/"
    echo "== $t for ${seconds}s (log: $log)"
    rc=0
    "$build/$t" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1 || rc=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    if [ "$rc" -eq 0 ]; then
        result="ok"
    elif grep -q "ERROR: libFuzzer: timeout" "$log"; then
        result="HUNG, input in $artifacts"
    else
        result="FAILED (exit $rc): $(grep -m 1 "ERROR:\|fuzz_" "$log" || true), input in $artifacts"
    fi
    [ "$result" = ok ] || failed=1
    summary+=("$(printf '%-24s %12s inputs in %ss  %s' "$t" "${runs:-?}" "$seconds" "$result")")
done
printf '%s\n' "${summary[@]}"
exit "$failed"
