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

# pixel X Y: the colour at that place of the display, as six hex digits
pixel() {
    local file=$scratch/Xvfb_screen0
    local size
    size=$(stat -c %s "$file")
    od -An -v -tx4 -j $((size - (SCREEN_WIDTH * SCREEN_HEIGHT - $2 * SCREEN_WIDTH - $1) * 4)) -N4 "$file" |
        tr -d ' ' | cut -c3-
}

# click X Y, in pixels
click() { xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3; }
# message_box: the size and place, as WxH+X+Y, of a window called Tobbler that SDL made with no class, as its message box
message_box() { xwininfo -root -tree | sed -n 's/.*"Tobbler": ()  *\([0-9x+]*\) .*/\1/p' | grep .; }
shows_a_message_box() { message_box >/dev/null; }  # which needs the display's own fonts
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

SCREEN_WIDTH=1024
SCREEN_HEIGHT=576
Xvfb -displayfd 3 -screen 0 ${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24 -fbdir "$scratch" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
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
# A second copy on the folder touches nothing in it. With no display for its message box, it says so in one line.
saved=$(cat "$scratch/storage/tobbler_3.json")
DISPLAY='' SDL_AUDIODRIVER=none "$program" --storage "$scratch/storage" 2>"$scratch/second" && fail "A second copy played."
[[ $(wc -l <"$scratch/second") == 1 ]] && grep -q "another copy" "$scratch/second" ||
    fail "A second copy did not say in one line that another plays: $(cat "$scratch/second")"
[[ $(cat "$scratch/storage/tobbler_3.json") == "$saved" ]] || fail "A second copy changed the save."
# With a display it also says so in a message box, and ends once that is closed.
SDL_AUDIODRIVER=none "$program" --storage "$scratch/storage" 2>"$scratch/second" &
second=$!
eventually "A second copy showed no message box." shows_a_message_box
IFS='x+' read -r box_width box_height box_left box_top < <(message_box)
click $((box_left + box_width / 2)) $((box_top + box_height - 27))  # OK
wait "$second" && fail "A second copy with a display played."
[[ $(cat "$scratch/storage/tobbler_3.json") == "$saved" ]] || fail "A second copy with a display changed the save."
kill -TERM "$game"
wait "$game" || fail "It did not end cleanly when it was asked to."
[[ $(grep -ci "audio device" "$scratch/log") == 1 ]] || fail "It did not say, once, that there is no audio device."
echo "$program went from a first run to the title."

# With no window manager, a request for full screen is never granted. The window keeps its size, 900x300, and the
# picture must fit it: as wide as 20:9 allows, with a bar on either side.
SDL_AUDIODRIVER=none "$program" --fullscreen --size 900x300 --storage "$scratch/storage" 2>"$scratch/log" &
game=$!
eventually "It drew nothing at full screen." shows_a_picture
read -r left top < <(xdotool search --sync --name '^Tobbler$' getwindowgeometry |
    sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
fits_its_window() {
    for y in 5 150 295; do
        [[ $(pixel $((left + 5)) $((top + y))) == 000000 && $(pixel $((left + 895)) $((top + y))) == 000000 ]] || return 1
        [[ $(pixel $((left + 450)) $((top + y))) != 000000 ]] || return 1
    done
}
eventually "It did not draw for the window that it has." fits_its_window
# Grown to the very size that SDL believed it had all along, the window is filled.
xdotool search --name '^Tobbler$' windowmove --sync 0 0 windowsize --sync 1024 576
fills_the_display() { [[ $(pixel 5 288) != 000000 && $(pixel 1018 288) != 000000 ]]; }
eventually "It did not follow its window as it grew." fills_the_display
kill -TERM "$game"
wait "$game" || fail "It did not end cleanly at full screen."
echo "$program drew for its window when full screen was not granted."
