#!/usr/bin/env bash
# Starts the real program on a display of its own and clicks through a first run to the title, and sees it refuse
# what it cannot do.
# Usage: window_test.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# eventually COMPLAINT COMMAND...
eventually() {
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

# refuses REASON OPTION...
refuses() {
    SDL_VIDEODRIVER=x11 "$program" --storage "$scratch/storage" "${@:2}" 2>"$scratch/log" && fail "It ran with '${*:2}'."
    [[ $(wc -l <"$scratch/log") == 1 ]] && grep -q -- "$1" "$scratch/log" || fail "It did not say '$1' in one line."
}

shows_a_picture() {
    kill -0 "$game" || fail "It ended by itself."
    (($(od -An -v -tx4 -w4 "$scratch/Xvfb_screen0" | sort -u | wc -l) > blank + 100))
}

# click X Y, in pixels
click() { xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3; }
reported() { grep -qs -- "$1" "$scratch/storage/analytics.log"; }

chooses_french() {
    click 512 74   # French
    click 964 510  # the tick
    reported '"initial_language":"fr"'
}

# A click that comes before its button does nothing, so this can be tried until it works.
consents() {
    click 197 439  # the check box
    click 512 524  # Continue
    grep -qs '"accepted_2": *true' "$scratch/storage/tobbler_3.json"
}

refuses "no display"
refuses "--colour" --colour
refuses "not a size" --size 640by480

Xvfb -displayfd 3 -screen 0 1024x576x24 -fbdir "$scratch" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
eventually "Xvfb did not start." test -s "$scratch/display"
blank=$(od -An -v -tx4 -w4 "$scratch/Xvfb_screen0" | sort -u | wc -l)

DISPLAY=:$(<"$scratch/display")
export DISPLAY
SDL_AUDIODRIVER=none "$program" --size 1024x576 --storage "$scratch/storage" 2>"$scratch/log" &
game=$!
eventually "It drew nothing." shows_a_picture
eventually "It took no language." chooses_french
eventually "It took no consent." consents
eventually "It did not reach the title." reported '"title"'
kill -TERM "$game"
wait "$game" || fail "It did not end cleanly when it was asked to."
[[ $(grep -ci "audio device" "$scratch/log") == 1 ]] || fail "It did not say, once, that there is no audio device."
echo "$program went from a first run to the title."
