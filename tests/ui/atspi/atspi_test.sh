#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads Karvel's main window from outside the program, as a screen reader does: a private X
# server, a private D-Bus session bus with its accessibility bus, the program with Qt's AT-SPI
# bridge switched on, and an AT-SPI client (atspi_read.py) that finds the fields and limit texts
# by their accessible names, reads their values and opens the report through a limit's action.
#
#   atspi_test.sh <karvel program>
#
# Every process started here, and whatever those start in turn (the accessibility bus and its
# registry), is ended on the way out, whatever happens. Every wait is a poll with a deadline.
set -euo pipefail

# The X server this test starts has gone away in the middle of a run on a busy machine, killed
# from outside with nothing in its log, taking the program's display with it. That says nothing
# about the program, so such a run (exit status 75) is started again from scratch, on a fresh
# server and bus, at most three times; any other failure is final.
if [ "${1:-}" != --once ]; then
    for attempt in 1 2 3; do
        status=0
        "$0" --once "$@" || status=$?
        [ "$status" -eq 75 ] || exit "$status"
        echo "atspi_test: the X server was lost in attempt $attempt (see above)" >&2
    done
    exit 1
fi
shift
program=${1:?usage: atspi_test.sh <karvel program>}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's interpreter, which python3-pyatspi belongs to
launcher=/usr/libexec/at-spi-bus-launcher

work=$(mktemp -d "${TMPDIR:-/tmp}/karvel-atspi.XXXXXX")
started=()

descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}

alive() {
    local pid
    for pid in "$@"; do
        if kill -0 "$pid" 2>/dev/null; then
            return 0
        fi
    done
    return 1
}

cleanup() {
    local status=$? pids=() pid
    trap - EXIT INT TERM
    for pid in "${started[@]}"; do
        pids+=($(descendants "$pid") "$pid")
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill -TERM "${pids[@]}" 2>/dev/null || true
        for _ in $(seq 50); do # up to 5 s for a clean exit
            alive "${pids[@]}" || break
            sleep 0.1
        done
        kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "atspi_test: $*" >&2
    exit 1
}

# Waits until the command succeeds, for at most the given seconds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || fail "no $what after ${seconds} s"
        sleep 0.05
    done
}

for tool in Xvfb dbus-daemon dbus-send "$launcher" "$python"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/deps.sh installs it"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing; scripts/deps.sh installs it"
[ -x "$program" ] || fail "no program at $program"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# An X server on a display it finds free itself.
# No reset when the last client leaves: between the bus launcher's visit and the program's
# the server stays as it is.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
started+=($xvfb)
wait_for 10 "X display" test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display")

# A session bus of our own, so that nothing of the machine's desktop takes part.
dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
started+=($!)
wait_for 10 "session bus" test -s "$work/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# The accessibility bus; its registry starts when the program first asks for it.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
started+=($!)
wait_for 10 "accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

# The program with its accessibility always on, numbers written with a point.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 \
    "$program" >"$work/karvel.log" 2>&1 &
karvel=$!
started+=($karvel)

read_status=0
"$python" "$here/atspi_read.py" --deadline 30 || read_status=$?
if [ "$read_status" -ne 0 ] && { ! alive "$xvfb" || grep -qs -e 'could not connect to display' -e 'X connection to .* broken' \
    "$work/karvel.log" "$work/launcher.log"; }; then
    echo "atspi_test: the X server on $DISPLAY is gone or refused its clients" >&2
    exit 75
fi
[ "$read_status" -eq 0 ] || exit "$read_status"
alive "$karvel" || fail "the program is gone"
