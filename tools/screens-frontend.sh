#!/bin/sh
# Screenshots of the front-end screens, headless, into a folder (default /tmp/screens-frontend).
# Usage: tools/screens-frontend.sh [BUILD_DIR] [OUT_DIR]
set -eu
build=${1:-build}
out=${2:-/tmp/screens-frontend}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    "$build/dressup" --headless --seed 7 --ads scripted --data-dir "$data" --pictures-dir "$data" --script - "$@"
}
run --scene Consent <<SCRIPT
frames 2
shot $out/consent.png
tap YesButton
until-scene MySplashScreen 2
wait 1.5
shot $out/splash.png
SCRIPT
run --scene ModeSelection <<SCRIPT
frames 2
shot $out/modeselection.png
ads ready no
tap FreeCoinsButton
frames 2
shot $out/novideo.png
tap /ModeSelectionRoot/noVideoPanel/OkButton
tap /ModeSelectionRoot/modePanel/IndianCard
tap /ModeSelectionRoot/modePanel/RedCarpetCard
frames 2
shot $out/modeselection-unlocked.png
tap /ModeSelectionRoot/modePanel/FashionCard
wait 1
shot $out/modeselection-loading.png
SCRIPT
run --scene IndianStyle <<SCRIPT
frames 2
shot $out/indianstyle.png
tap GiftButton
wait 0.45
shot $out/indianstyle-gift.png
tap SettingsButton
frames 2
shot $out/settings.png
tap SoundBtnTrack
wait 0.3
shot $out/settings-soundoff.png
tap ResetButton
frames 2
shot $out/reset.png
SCRIPT
echo "screens in $out"
