#!/bin/sh
# Screenshots of the home room in each stage, headless, into a folder (default /tmp/home-shots).
# Usage: tools/home-shots.sh [BUILD_DIR] [OUT_DIR]
set -eu
build=${1:-build}
out=${2:-/tmp/home-shots}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    "$build/dressup" --headless --seed 7 --ads scripted --data-dir "$data" --pictures-dir "$data" \
        --catalogue-url https://127.0.0.1:1/catalogue.json --scene MyMainMenu --script - "$@"
}
run <<SCRIPT
frames 100
shot $out/1-dirty.png
tap CleanBtn
wait 1.4
shot $out/2-cleaning.png
wait 2.2
shot $out/3-clean.png
tap taskBtn
wait 0.5
shot $out/4-tasks.png
tap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn
wait 0.3
shot $out/5-star-spent.png
wait 2
pointer down 290 1683
pointer move 420 1100
frames 10
shot $out/6-dragging.png
pointer up
tap BedsDesign2
frames 2
shot $out/7-bed.png
tap taskBtn
tap /MainMenu/TaskManager/Card/TaskRugs/SpendBtn
wait 0.5
shot $out/8-no-stars.png
SCRIPT
# Furnish every category straight through the menu's operations, then look again.
run <<SCRIPT
call /MainMenu wallsPlayerPref
call /MainMenu ManageWall 1
call /MainMenu windowsPlayerPref
call /MainMenu ManageWindows 1
call /MainMenu curtainPlayerPref
call /MainMenu ManageCurtain 0
call /MainMenu wallDecPlayerPref
call /MainMenu ManageWallDec 0
call /MainMenu RugsPlayerPref
call /MainMenu ManageRugs 0
call /MainMenu sofaPlayerPref
call /MainMenu ManageSofa 0
frames 30
shot $out/9-furnished.png
SCRIPT
run <<SCRIPT
call /MainMenu ManageWall 3
call /MainMenu ManageWindows 2
call /MainMenu ManageCurtain 2
call /MainMenu ManageWallDec 2
call /MainMenu ManageRugs 2
call /MainMenu ManageSofa 2
call /MainMenu ManageBed 2
frames 30
shot $out/10-furnished-other.png
tap SettingsBtn
wait 0.5
shot $out/11-settings.png
tap ResetBtn
wait 0.5
shot $out/12-reset.png
tap CancelResetBtn
tap SoundBtnTrack
wait 0.5
shot $out/13-sound-off.png
tap /MainMenu/SettingsPanel/Card/CloseBtn
tap PlayBtn
wait 1
shot $out/14-loading.png
SCRIPT
echo "screenshots in $out"
