#!/usr/bin/env bash
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev librsvg2-dev
          nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
          xdg-utils python3 openssl
          librsvg2-bin appstream desktop-file-utils  # the install's icons, and its test's validators
          xvfb libgl1-mesa-dri libgles2 libegl1)    # an X server and Mesa's GL, for the phone's renderer in a test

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

web_packages=(emscripten cmake librsvg2-bin dpkg-dev python3 nlohmann-json3-dev brotli nodejs)

# The browser build: its libraries from Debian's sources (cached outside the clone),
# then the game with emscripten into build-web/site.
build_web() {
    packages=("${web_packages[@]}")
    install_missing
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emscripten's tools need acorn from there
    local deps
    deps="$(tools/web/deps.sh | tail -1)"
    emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WEB_DEPS="$deps" >/dev/null
    cmake --build build-web -j"$(( jobs > 8 ? 8 : jobs ))"
}

# The tree is formatted: any file that clang-format would change fails the lint.
# DRESSUP_FORMAT_BASE=REV checks only the files changed since REV.
format_fails=true

# Warnings of clang-tidy (.clang-tidy), misspellings (.codespellrc) and formatting (.clang-format).
lint() {
    packages+=(clang-tidy clang-format codespell)
    install_missing
    local status=0 j=$(( jobs > 8 ? 8 : jobs ))
    [ -f build-test/compile_commands.json ] ||
        configure build-test -DCMAKE_BUILD_TYPE=Debug -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF

    echo "== clang-tidy (src/)"
    local tidy
    tidy="$(mktemp)"
    # The compiler's own warnings are GCC's to judge (CI's build has -Werror); here only the checks count.
    if run-clang-tidy -quiet -p build-test -j"$j" -extra-arg=-Wno-error "$root/src/" >"$tidy" 2>&1; then
        echo "clean"
    else
        sed 's/\x1b\[[0-9;]*m//g' "$tidy" | grep -v -e '^clang-tidy-[0-9]* ' -e 'warnings\? generated\.$' \
            -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' || true
        status=1
    fi
    rm -f "$tidy"

    echo "== codespell"
    if codespell src tests tools bench README.md CMakeLists.txt run .ci; then echo "clean"; else status=1; fi

    echo "== clang-format"
    local files=() off
    if [ -n "${DRESSUP_FORMAT_BASE:-}" ]; then
        mapfile -t files < <(git diff --name-only --diff-filter=d "$DRESSUP_FORMAT_BASE" -- 'src/*.h' 'src/*.cpp' \
            'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
    else
        mapfile -t files < <(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
    fi
    off="$(printf '%s\0' "${files[@]}" |
        xargs -0 -r -P "$j" -I{} sh -c 'clang-format --dry-run --Werror "$1" 2>/dev/null || echo "$1"' - {} | sort)"
    if [ -z "$off" ]; then
        echo "clean (${#files[@]} files)"
    else
        echo "$off" | sed 's/^/  not formatted: /'
        echo "$(echo "$off" | wc -l) of ${#files[@]} files differ from clang-format (see the list; fix with clang-format -i)"
        if [ -n "${DRESSUP_FORMAT_BASE:-}" ] || $format_fails; then status=1; fi
    fi
    return $status
}

serve_web() {  # [port]
    local port="${1:-${DRESSUP_WEB_PORT:-18700}}" bind="${DRESSUP_WEB_BIND:-0.0.0.0}"
    local lan
    lan="$(hostname -I 2>/dev/null | awk '{print $1}')"
    echo "The game is at http://127.0.0.1:$port/ (open it at phone size, or from a phone: http://${lan:-<this machine>}:$port/)"
    exec node tools/web/serve.mjs build-web/site "$port" "$bind"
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
        # CI's build fails on any warning (DRESSUP_WERROR=1, set by .ci/run).
        configure build-test -DCMAKE_BUILD_TYPE=Debug -DDRESSUP_SANITIZE=ON -DDRESSUP_BENCH=OFF \
            -DDRESSUP_WERROR="$([ "${DRESSUP_WERROR:-0}" = 1 ] && echo ON || echo OFF)"
        cmake --build build-test -j"$jobs"
        cd build-test
        # What a crashed or killed test left behind (some of it made read-only on purpose).
        chmod -R u+rwx test-tmp 2>/dev/null || true
        find test-tmp -mindepth 1 -delete 2>/dev/null || true
        export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
        ctest --output-on-failure -j"$jobs" "$@"
        ;;
    bench)
        # --check: exit non-zero when any budget is missed, naming each.
        # --counted: only the figures a machine's speed does not change (draws, texture
        # switches, texture and peak memory), quick enough for CI.
        shift
        check=false
        programs=()
        args=()
        for a in "$@"; do
            case "$a" in
                --check) check=true ;;
                --counted) programs=(bench_graphics_card bench_memory) ;;
                *) args+=("$a") ;;
            esac
        done
        install_missing
        configure build-bench -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=ON
        if [ ${#programs[@]} -gt 0 ]; then
            cmake --build build-bench -j"$jobs" --target "${programs[@]}"
        else
            cmake --build build-bench -j"$jobs"
            programs=()
            for b in build-bench/bench_*; do [ -x "$b" ] && programs+=("$(basename "$b")"); done
        fi
        missed=()
        out="$(mktemp)"
        for p in "${programs[@]}"; do
            echo "== $p"
            status=0
            SDL_AUDIODRIVER=dummy "build-bench/$p" "${args[@]}" | tee "$out" || status=$?
            while IFS= read -r line; do missed+=("$p: $line"); done < <(grep MISSED "$out" || true)
            [ "$status" -eq 0 ] || grep -q MISSED "$out" || missed+=("$p: ended with status $status")
        done
        rm -f "$out"
        if [ ${#missed[@]} -gt 0 ]; then
            echo "== budgets missed: ${#missed[@]}"
            printf '  %s\n' "${missed[@]}"
            $check && exit 1
        fi
        exit 0
        ;;
    web)
        shift
        build_web
        serve_web "$@"
        ;;
    lint)
        lint
        ;;
    web-test)
        shift
        build_web
        # nginx with its brotli module: the documented configuration is checked against our server.
        packages=(chromium nginx-light libnginx-mod-http-brotli-static)
        command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
        install_missing
        # The DevTools client is pinned in package-lock.json; the browser is Debian's, never downloaded.
        (cd tools/web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
        node tools/web/tests/server-tests.mjs build-web/site
        node tools/web/tests/web-tests.mjs build-web/site
        node tools/web/tests/share-tests.mjs build-web/site
        ;;
    *)
        echo "usage: ./run play [game options] | ./run test [ctest options] | ./run bench [--check] [--counted] | ./run web [port] | ./run web-test | ./run lint"
        exit 2
        ;;
esac
