# What the runs in a real window share. Source it with $work set to a folder whose file "log" the client writes, and
# $failure to what a failure says first.

fail() {
    echo "$failure: $*" >&2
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

# Waits for the client's window, gives it the focus and sets $window, $WIDTH and $HEIGHT.
find_window() {
    # A search ends in an X error when a window that it looks at goes away meanwhile, as an input method's do while it
    # starts; it is asked again.
    window=
    for _ in $(seq 20); do
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gorvane$' 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        sleep 0.2
    done
    [ -n "$window" ] || fail "the client's window never showed"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window"
}

# Clicks at a point of the 720 x 1280 stage.
click() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $(($2 * HEIGHT / 1280)) click 1
}

# Starts the stand-in and, against it, the client with a fresh save; sets $client and $standin. Options before "--" are
# the stand-in's, those after it the client's.
start_client() {
    local standin_options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        standin_options+=("$1")
        shift
    done
    shift || true
    rm -rf "$work/data" "$work/url"
    "$bin/gorvane-standin" "${standin_options[@]}" >"$work/url" &
    standin=$!
    : >"$work/log"
    for _ in $(seq 100); do [ -s "$work/url" ] || sleep 0.1; done
    SDL_AUDIODRIVER=none "$bin/gorvane" --server "$(head -n 1 "$work/url")" --services local --data "$work/data" "$@" \
        2>"$work/log" &
    client=$!
}

# Ends the client, which must end in good order without a fault, and the stand-in.
end_client() {
    kill -TERM "$client"
    wait "$client" || fail "the client did not end in good order"
    ! grep -F "[Fault]" "$work/log" || fail "the client faulted"
    kill "$standin"
    wait "$standin" || true
}
