#!/bin/sh
# Screenshots of the fashion challenge screens, taken headless by the driver.
# Usage: tools/levels-shots.sh BUILD_DIR OUT_DIR
set -eu
build=${1:?build folder}
out=${2:?output folder}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shoot() {  # scene, picture name, script lines before the shot
    scene=$1; name=$2; shift 2
    printf '%s\n' "$@" "shot $out/$name.png" quit |
        "$build/dressup" --headless --scene "$scene" --script - --data-dir "$data/$name" \
            --pictures-dir "$data/pictures" --seed 7 --ads scripted >/dev/null
}

shoot FashionStyle carousel "wait 0.5"
shoot FashionStyle carousel-slid "wait 0.3" "tap RightButton" "wait 0.5" "tap RightButton" "wait 0.5"
shoot FashionStyle carousel-loading "wait 0.3" "tap /FashionStyleRoot/Cards/Card1/PlayButton" "wait 1"
shoot MyPlayerSelection players "wait 0.5"
shoot MyPlayerSelection players-locked "wait 0.3" "tap rightBtn" "wait 0.3"
shoot MyPlayerSelection players-popup "wait 0.3" "tap rightBtn" "tap buyBtn" "wait 0.5"
for scene in QueenDressUpModeOne PartyNightModeTwo BeachDressupModeThree WeddingDressUpModeFour MyGamePlay; do
    shoot "$scene" "$scene-instruction" "wait 2"
    shoot "$scene" "$scene-play" "wait 2" "tap StartButton" "wait 3"
done
shoot QueenDressUpModeOne queen-paused "wait 2" "tap StartButton" "wait 1" "tap pauseBtn" "wait 0.5"
shoot BeachDressupModeThree beach-failed "wait 2" "tap StartButton" "wait 47"
shoot BeachDressupModeThree beach-complete "wait 2" "tap StartButton" "call /GameplayRoot LevelComplete" "wait 2"
