#!/usr/bin/env bash
# Types Korean in the real client's window through ibus and through fcitx5, as a Korean player would, and reads what
# reached the server: a new player's name, then a veteran's letter and chat lines. The veteran types on a desktop's
# setup, where the input method serves XIM too; at the end it stops answering, and typing goes on without it. Before
# that, without a session bus, the client must neither start one nor wait for one, nor wait for an input method that
# has stopped answering before it starts.
# usage: xvfb-run dbus-run-session tests/ime.sh FOLDER_OF_THE_PROGRAMS [ibus|fcitx5]...
set -euo pipefail
bin=$1
shift
methods=("$@")
[ $# -gt 0 ] || methods=(ibus fcitx5)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_method; rm -rf "$work"' EXIT
source "$(dirname "$0")/desktop.sh"

# As the client logs a request's parameters.
encoded() {
    local text=$1 i byte out="" LC_ALL=C
    for ((i = 0; i < ${#text}; i++)); do
        byte=${text:i:1}
        case $byte in
        [a-zA-Z0-9.~_-]) out+=$byte ;;
        *) out+=$(printf '%%%02X' "'$byte") ;;
        esac
    done
    printf '%s' "$out"
}

# Fails unless the client sent the text as the parameter.
expect_sent() {
    local name=$1 text=$2
    for _ in $(seq 50); do
        grep -qF -- "$name=$(encoded "$text")&" "$work/log" && return
        grep -qF -- "$name=$(encoded "$text"))" "$work/log" && return
        sleep 0.1
    done
    fail "$name was not \"$text\": $(grep -o "[(&]$name=[^&)]*" "$work/log" | tail -n 1)"
}

# A click, and time for the client to take it.
touch_at() {
    click "$@"
    sleep 0.2
}

# With GORVANE_SHOTS set to a folder, saves the screen there.
shot() {
    [ -z "${GORVANE_SHOTS:-}" ] || import -window root "$GORVANE_SHOTS/${method}_$1_$WIDTH.png"
}

# Keys as a quick typist presses them.
keys() {
    xdotool key --delay 40 "$@"
    sleep 0.3
}

stop_method() {
    [ -z "${method_pid:-}" ] || { kill -CONT "$method_pid" && kill "$method_pid" && wait "$method_pid"; } 2>/dev/null || true
    method_pid=
}

# With $xim set, the input method serves XIM too, and the variables are set as a desktop sets them for it.
start_ibus() {
    local options=()
    unset GTK_IM_MODULE QT_IM_MODULE SDL_IM_MODULE
    export XMODIFIERS=@im=ibus
    [ -z "$xim" ] || { options=(--xim); export GTK_IM_MODULE=ibus QT_IM_MODULE=ibus; }
    ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf "${options[@]}" \
        >"$work/method.log" 2>&1 &
    method_pid=$!
    for _ in $(seq 100); do ibus engine hangul >/dev/null 2>&1 && break || sleep 0.1; done
    ibus engine hangul >/dev/null 2>&1 || fail "ibus did not start"
    [ -z "$xim" ] || until_serving ibus
}

start_fcitx5() {
    local addons=dbus,dbusfrontend,hangul,keyboard
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=hangul' '[Groups/0/Items/0]' \
        'Name=keyboard-us' '[Groups/0/Items/1]' 'Name=hangul' '[GroupOrder]' '0=Default' >"$XDG_CONFIG_HOME/fcitx5/profile"
    # SDL is asked for fcitx by name, or on the desktop's setup by XMODIFIERS alone, which the client must follow.
    export XMODIFIERS=@im=fcitx SDL_IM_MODULE=fcitx
    unset GTK_IM_MODULE QT_IM_MODULE
    [ -z "$xim" ] || { addons+=,xcb,xim; export GTK_IM_MODULE=fcitx QT_IM_MODULE=fcitx; unset SDL_IM_MODULE; }
    fcitx5 --disable=all --enable=$addons >"$work/method.log" 2>&1 &
    method_pid=$!
    for _ in $(seq 100); do
        gdbus introspect --session --dest org.freedesktop.portal.Fcitx --object-path / >/dev/null 2>&1 && break
        sleep 0.1
    done
    gdbus introspect --session --dest org.freedesktop.portal.Fcitx --object-path / >/dev/null 2>&1 ||
        fail "fcitx5 did not start"
    [ -z "$xim" ] || until_serving fcitx
}

# Waits until the X server lists the input method's XIM server.
until_serving() {
    for _ in $(seq 100); do
        xprop -root XIM_SERVERS 2>/dev/null | grep -q "@server=$1" && return
        sleep 0.1
    done
    fail "$1 serves no XIM"
}

# The longest that a key kept the client waiting for the input method, as the client logged it on ending.
longest_wait() {
    sed -n 's/^\[Input method\] The longest wait for a key of [0-9]*: \([0-9]*\) ms\.$/\1/p' "$work/log"
}

# Starts the input method afresh, in Latin mode, then the client on the Korean path, and passes its title.
start_korean() {
    "start_$method"
    start_client --account "$1" -- --lang ko
    find_window
    until_logged "auth/UserLogin(" pass_title
}

# The title's two agreements, then a touch to start.
pass_title() {
    touch_at 360 624
    touch_at 360 1114
    touch_at 360 640
}

# 가, a space, 하 (committed by Left, then back with Right), 1, a 3 taken back, 2 and a full stop.
type_sample() {
    keys r k space g k Left Right 1 3 BackSpace 2 period
}

new_player() {
    start_korean new
    # Skips through the intro's chapters to the name entry.
    for _ in $(seq 12); do
        touch_at 360 795
        sleep 0.3
    done
    touch_at 380 1122
    keys "$toggle"
    type_sample
    touch_at 556 1122
    touch_at 500 795
    expect_sent name "가 하12."
    end_client
    stop_method
}

# Closes a greeting page, if one is open, and touches the mailbox.
open_mailbox() {
    touch_at 672 36
    sleep 0.3
    touch_at 470 1075
}

# A letter whose title loses the focus while its syllable is composing, and whose text has two lines; then a chat line
# sent while its last syllable is composing, and one more.
veteran() {
    start_korean veteran
    until_logged "mail/MailList" open_mailbox
    touch_at 142 346
    touch_at 397 408
    keys T i m o n
    touch_at 397 490
    keys "$toggle" r k
    touch_at 360 714
    keys g k Return r k
    touch_at 360 950
    expect_sent receiver Timon
    expect_sent title 가
    expect_sent msg $'하\n가'

    touch_at 674 162
    touch_at 430 50
    touch_at 279 298
    type_sample
    keys e k
    shot chat_composing
    touch_at 621 299
    expect_sent msg "가 하12.다"
    touch_at 279 298
    keys r k
    touch_at 621 299
    expect_sent msg 가
    stalled
}

# The input method stops answering while a syllable is composing: the syllable stays, the keys that follow go on as
# typed, and no key keeps the client waiting long.
stalled() {
    touch_at 279 298
    keys r k
    kill -STOP "$method_pid"
    keys space a b 1 BackSpace 2
    touch_at 621 299
    expect_sent msg "가 ab2"
    grep -qF "[Input method] A key was not answered" "$work/log" || fail "the client did not give up on $method"
    end_client
    stop_method
    local waited
    waited=$(longest_wait)
    [ -n "$waited" ] && [ "$waited" -le 100 ] || fail "a key waited for $method ${waited:-?} ms"
    echo "The longest wait for a key through $method, stalled at the end: $waited ms"
}

# Without a session bus the client asks for fcitx in vain, and starts without starting a bus or waiting for one.
no_session_bus() {
    # A stand-in for the program that starts a bus through the X server. GIO asks it with --autolaunch=ID, and is
    # kept waiting; SDL's D-Bus library asks too, and is told at once that there is none, as where it is not installed.
    mkdir -p "$work/path"
    printf '%s\n' '#!/bin/sh' 'case $1 in --autolaunch=*) ;; *) exit 1 ;; esac' ": >'$work/launched'" \
        'exec sleep 60' >"$work/path/dbus-launch"
    chmod +x "$work/path/dbus-launch"
    local bus=$DBUS_SESSION_BUS_ADDRESS path=$PATH
    unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
    export PATH=$work/path:$PATH SDL_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
    start_client --account new -- --lang ko
    export DBUS_SESSION_BUS_ADDRESS=$bus PATH=$path
    find_window
    sleep 0.5
    [ ! -e "$work/launched" ] || fail "the client started a session bus"
    until_logged "auth/UserLogin(" pass_title
    end_client
}

# An input method that has stopped answering before the client starts: the client starts without it, at once.
stalled_from_the_start() {
    method=ibus xim=
    start_ibus
    kill -STOP "$method_pid"
    start_client --account new -- --lang ko
    find_window
    until_logged "auth/UserLogin(" pass_title
    grep -qF "[Input method] Not reached" "$work/log" || fail "the client did not give up on ibus"
    end_client
    stop_method
}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME"
failure="Starting without a session bus failed"
no_session_bus
failure="Starting with a stalled input method failed"
stalled_from_the_start
for method in "${methods[@]}"; do
    failure="Typing through $method failed"
    case $method in
    ibus) toggle=shift+space ;;
    fcitx5) toggle=ctrl+space ;;
    esac
    xim=
    new_player
    xim=yes
    failure="Typing through $method, serving XIM too, failed"
    veteran
done
echo "Korean typed through ${methods[*]} reached the server as typed."
