#!/usr/bin/env bash
# The desktop game itself, from a folder that is not its own: window_test.sh BOOTS
set -euo pipefail
boots=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS=detect_leaks=0  # the system's graphics drivers leak
export SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device  # no sound, on any machine

fail() {
    echo "$1" >&2
    exit 1
}

# refuses <program> <words>: it does not start, and says why in one line.
refuses() {
    local said
    if said=$(timeout 20 "$1" --save-dir saves 2>&1); then fail "$1 started"; fi
    [[ $said == *"$2"* && $said != *$'\n'* ]] || fail "expected one line about '$2', got: $said"
}

[ -e /dev/dri ] || refuses "$boots" "cannot open a display"
mkdir bin
cp "$boots" bin/boots
refuses bin/boots /share/boots/assets/
# A partial install is found out at the start, not in the middle of a career.
mkdir -p share/boots
cp -rL "$(dirname "$boots")/../share/boots/assets" share/boots/
rm share/boots/assets/art/shootout/goal.svg
refuses bin/boots art/shootout/goal.svg

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . 3>display 2>/dev/null &
until [ -s display ]; do sleep 0.1; done
DISPLAY=:$(cat display)
export DISPLAY

"$boots" --save-dir saves 2>said &
game=$!

# The logo moves, so the screen must show many different pictures.
for _ in $(seq 600); do
    cksum <Xvfb_screen0 >>pictures
    [ "$(sort -u pictures | wc -l)" -lt 8 ] || break
    sleep 0.03
done
[ "$(sort -u pictures | wc -l)" -ge 8 ] || fail "nothing moves in the window"
xdotool search --name 'Boots & Clipboard' >/dev/null || fail "there is no window"

kill -TERM $game
wait $game || fail "the game did not close cleanly"
[ "$(cat said)" = "boots: no sound device could be opened, so the game plays without sound" ] ||
    fail "expected one line about the sound, got: $(cat said)"
