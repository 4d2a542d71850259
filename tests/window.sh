#!/usr/bin/env bash
# Plays the real client in a real window: a new player skips the intro with the mouse, types a name, types another
# over the whole of it and confirms that.
# usage: xvfb-run tests/window.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
failure="The run in a window failed"
source "$(dirname "$0")/desktop.sh"

# Safe to repeat at any point of the way: the first click skips a chapter or puts away a notice.
enter_name() {
    click 360 795
    click 380 1122
    sleep 0.2
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace type Medusa
    xdotool key ctrl+a type Jason
    click 556 1122
    sleep 0.2
    click 500 795
}

start_client
until_logged "auth/UserLogin2" true
find_window
# Where the system gives huge pages to the memory that asks, the client has started again with its heap asking.
if grep -qF '[madvise]' /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null; then
    grep -A 30 -F '[heap]' "/proc/$client/smaps" | grep -q '^VmFlags:.* hg' || fail "the client's heap is not in huge pages"
fi
# The window shows the stage's picture, not an empty window: the intro's art has hundreds of colours.
colours=$(xwd -silent -id "$window" | tail -c $((WIDTH * HEIGHT * 4)) | od -An -v -tx4 -w4 | sort -u | wc -l)
[ "$colours" -ge 100 ] || fail "the window shows only $colours colours"
until_logged "name=Jason" enter_name
end_client
echo "A click and typed text reached the server."
