#!/usr/bin/env bash
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev librsvg2-dev
          nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xdg-utils python3 openssl)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure() {  # folder, then extra cmake options
    local dir="$1"; shift
    cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
}

case "${1:-}" in
    play)
        shift
        install_missing
        configure build -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF
        cmake --build build -j"$jobs" --target dressup
        exec build/dressup "$@"
        ;;
    test)
        shift
        install_missing
        # Tests run in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
        configure build-test -DCMAKE_BUILD_TYPE=Debug -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF
        cmake --build build-test -j"$jobs"
        cd build-test
        export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
        ctest --output-on-failure -j"$jobs" "$@"
        ;;
    bench)
        shift
        install_missing
        configure build-bench -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=ON
        cmake --build build-bench -j"$jobs"
        for b in build-bench/bench_*; do
            [ -x "$b" ] || continue
            echo "== $(basename "$b")"
            SDL_AUDIODRIVER=dummy "$b" "$@"
        done
        ;;
    *)
        echo "usage: ./run play [game options] | ./run test [ctest options] | ./run bench"
        exit 2
        ;;
esac
