#!/bin/sh
# Screenshots of every phase of a contest in each mode and of the mode picker's
# searches, headless, into a folder (default /tmp/screens-contest).
# Usage: tools/screens-contest.sh [BUILD_DIR] [OUT_DIR] [MODE...]
set -eu
build=${1:-build}
out=${2:-/tmp/screens-contest}
[ $# -ge 2 ] && shift 2 || shift $#
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() {
    data=$1
    shift
    mkdir -p "$data"
    SDL_AUDIODRIVER=dummy "$build/dressup" --headless --seed 3 --ads scripted --data-dir "$data" \
        --pictures-dir "$data/pictures" --script - "$@" >"$tmp/last.log" || {
        grep -n -v "\"ok\":true" "$tmp/last.log" | head -3 >&2; cp "$tmp/last.log" /tmp/last-contest.log
        echo "script failed for $*" >&2
        exit 1
    }
}

# Mode, scene, and the button numbers of its categories: hair, earrings, eyes,
# lips, necklace, then two full-view ones (shoes, bags).
contest() {
    dress=LongDress
    mode=$1 scene=$2 hair=$3 earrings=$4 eyes=$5 lips=$6 necklace=$7 shoes=$8 bags=$9
    [ $# -ge 10 ] && dress=${10}
    o="$out/$mode"
    mkdir -p "$o"
    run "$tmp/$mode" --scene "$scene" <<SCRIPT
frames 3
shot $o/00-setup.png
wait 3.2
shot $o/01-opening.png
tap-op Indian_Game_StartPlaying
wait 1.6
shot $o/02-entering.png
wait 1.2
shot $o/03-styling-full.png
tap-op Indian_Game_Preview
frames 20
shot $o/04-notice-not-finished.png
tap /$mode/notReadyPanel/CloseButton
wait 1.1
tap-op Indian_Game_BackgroundFun
tap ${dress}Item1
wait 0.3
shot $o/05-worn-shine.png
tap-op Indian_Game_SelectCategory $hair
wait 1.2
tap HairItem2
wait 0.4
shot $o/06-closeup-hair.png
ads ready no
tap HairItem4
frames 20
shot $o/07-notice-no-video.png
tap /$mode/notAvailablePanel/CloseButton
ads ready yes
ads next complete
tap HairItem4
wait 0.5
tap HairItem5
wait 0.4
shot $o/08-reward-coins.png
wait 1
tap-op Indian_Game_SelectCategory $earrings
wait 1.2
tap EarringsItem3
wait 0.5
shot $o/09-closeup-earrings.png
tap-op Indian_Game_SelectCategory $eyes
wait 1.1
tap EyesItem2
tap-op Indian_Game_SelectCategory $lips
wait 1.1
tap LipsItem2
tap-op Indian_Game_SelectCategory $necklace
wait 1.1
tap NecklaceItem2
wait 0.4
shot $o/10-closeup-necklace.png
tap-op Indian_Game_SelectCategory $shoes
wait 1.1
tap ShoesItem2
tap-op Indian_Game_SelectCategory $bags
wait 1.1
tap BagsItem1
wait 0.4
shot $o/11-styling-accessories.png
pointer down 900 1625
pointer move 700 1625
pointer move 450 1625
pointer move 250 1625
pointer up
frames 10
shot $o/12-scroller-dragged.png
tap-op Indian_Game_BackgroundFun
tap-op Indian_Game_Preview
wait 1.2
shot $o/13-preview.png
tap CameraButton
wait 0.5
shot $o/14-photo.png
tap SaveButton
wait 1
tap SubmitButton
wait 1.5
shot $o/15-countdown.png
wait 4.5
shot $o/16-judges.png
wait 2.5
shot $o/17-round-1.png
wait 2.5
shot $o/18-round-2.png
wait 2.5
shot $o/19-round-3.png
wait 1.5
shot $o/20-winner.png
wait 1.5
shot $o/21-trophy.png
until-active levelComplete 10
wait 0.5
shot $o/22-result.png
tap DoubleButton
wait 0.5
shot $o/23-result-doubled.png
tap-op Indian_Game_Next
wait 1
shot $o/24-leaving.png
SCRIPT
    # Too few coins: the same mode with an emptied purse.
    python3 - "$tmp/$mode/SavedGame.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["Coins"] = 10
open(p, "w").write(json.dumps(d, indent=4))
PY
    run "$tmp/$mode" --scene "$scene" <<SCRIPT
wait 3.2
tap-op Indian_Game_StartPlaying
wait 2.8
tap-op Indian_Game_SelectCategory $hair
wait 1.1
tap HairItem6
frames 20
shot $o/25-notice-few-coins.png
SCRIPT
}

modes=${*:-"IndianWeddingModeOne IndianStylishSareeModeTwo IndianStreetModeThree IndianMuslimGirlsModeFour IndianRunwayModeFive"}
for m in $modes; do
    case $m in
    IndianWeddingModeOne) contest $m $m 3 4 1 2 5 14 9 ;;
    IndianStylishSareeModeTwo) contest $m $m 3 4 1 2 5 12 8 ;;
    IndianStreetModeThree) contest $m $m 3 4 1 2 5 12 8 ;;
    IndianMuslimGirlsModeFour) contest $m $m 3 4 1 2 5 9 7 ;;
    IndianRunwayModeFive) contest $m RedCarpetStyle 4 5 2 3 6 10 8 Tops ;;
    esac
done

o="$out/picker"
mkdir -p "$o"
run "$tmp/picker" --scene MyLevelSelection <<SCRIPT
wait 0.3
shot $o/01-versus-in.png
wait 1.2
shot $o/02-opponent-search.png
wait 1.5
shot $o/03-opponent-search-late.png
wait 2.7
shot $o/04-mode-panel.png
wait 2.5
shot $o/05-mode-search.png
wait 3
shot $o/06-mode-found.png
wait 2.5
shot $o/07-loading.png
SCRIPT
echo "screens in $out"
