#!/usr/bin/env bash
# Plays the real client in a real window: a new player skips the intro with the mouse, types a name and confirms it.
# usage: xvfb-run tests/window.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "The run in a window failed: $*" >&2
    tail -n 20 "$work/log" >&2
    exit 1
}

# Repeats a command until the client has logged the text.
until_logged() {
    local text=$1
    shift
    for _ in $(seq 200); do
        grep -qF -- "$text" "$work/log" && return
        "$@"
        sleep 0.3
    done
    fail "the client never logged \"$text\""
}

# Clicks at a point of the 720 x 1280 stage.
click() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $(($2 * HEIGHT / 1280)) click 1
}

# Safe to repeat at any point of the way: the first click skips a chapter or puts away a notice.
enter_name() {
    click 360 795
    click 380 1122
    sleep 0.2
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace type Jason
    click 556 1122
    sleep 0.2
    click 500 795
}

"$bin/gorvane-standin" >"$work/url" &
touch "$work/log"
for _ in $(seq 100); do [ -s "$work/url" ] || sleep 0.1; done
SDL_AUDIODRIVER=none "$bin/gorvane" --server "$(head -n 1 "$work/url")" --services local --data "$work/data" 2>"$work/log" &
client=$!

until_logged "auth/UserLogin2" true
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gorvane$')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"
until_logged "name=Jason" enter_name

kill -TERM "$client"
wait "$client" || fail "the client did not end in good order"
! grep -F "[Fault]" "$work/log" || fail "the client faulted"
echo "A click and typed text reached the server."
