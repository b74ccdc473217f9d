#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# deb_test.sh <build dir> <scratch dir>
#
# Builds the Debian package with cpack and checks it as dpkg would see it: its control fields,
# exactly the runtime files with root ownership and the usual modes, and then the program
# unpacked from it, which must show its main window on an X server of its own (Xvfb) and keep
# running under the offscreen platform. The unpacked program runs with a bare environment, so
# nothing of the build tree can help it start.
set -euo pipefail
build=$1 work=$2
. "$(dirname "$0")/common.sh"
require_tools cpack dpkg dpkg-deb dpkg-shlibdeps readelf Xvfb xwininfo xprop

karvel_pid='' xvfb_pid=''

# Ends a process this script started: politely first, by force when it does not listen.
stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    stop_process "$karvel_pid"
    stop_process "$xvfb_pid"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

rm -rf "$work"
mkdir -p "$work/out" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# --- the package ---------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$work/out/karvel_${KARVEL_VERSION}_$arch.deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = karvel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$KARVEL_VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "$KARVEL_MAINTAINER" ] || fail "Maintainer: $(field Maintainer)"
# The library dependencies come from dpkg-shlibdeps; the platform plugins and Qt's catalogues
# are added by hand.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    qt6-qpa-plugins qt6-translations-l10n; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done

# --- its contents: dpkg-deb -c lists "mode owner size date time ./path" ---------------------
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sed 's|^\./usr/||' | LC_ALL=C sort)
same_list "files in the package" "$(expected_files)" "$files"
while read -r mode owner _ _ _ path _; do
    [ "$owner" = root/root ] || fail "$path belongs to $owner"
    case $mode in
    d*) expected=drwxr-xr-x ;;
    *) expected=-rw-r--r-- ;;
    esac
    case $path in
    "./usr/$KARVEL_INSTALL_BINDIR/karvel" | "./usr/$KARVEL_INSTALL_BINDIR/karvel-find")
        expected=-rwxr-xr-x
        ;;
    esac
    [ "$mode" = "$expected" ] || fail "$path has mode $mode, expected $expected"
    # A folder that holds no packaged file would be left behind empty on the user's system.
    if [[ $mode == d* ]] && ! grep -q "^${path#./usr/}" <<<"$files"; then
        [ "$path" = ./ ] || [ "$path" = ./usr/ ] || fail "empty folder $path in the package"
    fi
done <<<"$listing"

# --- the program unpacked from it ----------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/$KARVEL_INSTALL_BINDIR/karvel
# The readelf output is kept before grep reads it: grep -q leaving a pipe early would end readelf
# with SIGPIPE, and pipefail would turn that into a wrong answer.
dynamic=$(readelf -d "$program")
if grep -E 'RPATH|RUNPATH' <<<"$dynamic"; then
    fail "the packaged program carries a library search path"
fi
sections=$(readelf -S "$program")
if grep -q '\.debug_info' <<<"$sections"; then
    fail "the packaged program is not stripped"
fi
[ -f "$root/usr/$KARVEL_INSTALL_DATADIR/karvel/help.pdf" ] || fail "help.pdf is not packaged"
check_find "$root/usr/$KARVEL_INSTALL_BINDIR/karvel-find"

run_karvel() {
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
        "$@" "$program" >>"$work/karvel.log" 2>&1 &
    karvel_pid=$!
}

# Ends the running program and checks that it was still alive to receive the signal: a program
# that had crashed or quit reports another status.
stop_karvel() {
    local status=0
    kill -TERM "$karvel_pid" 2>/dev/null || true
    wait "$karvel_pid" || status=$?
    karvel_pid=''
    [ "$status" -eq 143 ] || fail "$1: karvel ended with status $status: $(cat "$work/karvel.log")"
}

# The window id of the shown main window: a top-level window named "Karvel" that is viewable
# and belongs to the started program.
main_window() {
    local id info
    for id in $(DISPLAY=$display xwininfo -root -tree | awk '$2 == "\"Karvel\":" {print $1}'); do
        info=$(DISPLAY=$display xwininfo -id "$id")
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        info=$(DISPLAY=$display xprop -id "$id" _NET_WM_PID)
        grep -q "= $karvel_pid\$" <<<"$info" || continue
        echo "$id"
        return
    done
}

# Starts an X server on a display number it finds free itself (-displayfd), so the test never
# meets another X server or test on the machine.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb reported no display within 10 s"
    display=:$(head -n 1 "$work/display")
}

wait_for_main_window() {
    window=''
    for _ in $(seq 150); do
        window=$(main_window)
        [ -n "$window" ] && return
        kill -0 "$karvel_pid" 2>/dev/null ||
            fail "karvel ended before showing a window: $(cat "$work/karvel.log")"
        sleep 0.2
    done
    fail "no main window \"Karvel\" within 30 s: $(DISPLAY=$display xwininfo -root -tree)"
}

start_xvfb
run_karvel DISPLAY="$display" QT_QPA_PLATFORM=xcb
wait_for_main_window
# The desktop matches a window to its launcher by the class in WM_CLASS.
wm_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS | sed 's/.*= //')
entry=$root/usr/$KARVEL_INSTALL_DATADIR/applications/$KARVEL_APP_ID.desktop
startup_class=$(desktop_value "$entry" StartupWMClass)
[ "$wm_class" = "\"karvel\", \"$startup_class\"" ] ||
    fail "WM_CLASS $wm_class does not match StartupWMClass=$startup_class"
stop_karvel "on Xvfb"
stop_process "$xvfb_pid"
xvfb_pid=''

# The offscreen platform shows nothing to look at; the program must simply keep running.
run_karvel QT_QPA_PLATFORM=offscreen
sleep 1
stop_karvel "offscreen"

echo "package $(basename "$deb"): $(expected_files | wc -l) files; main window $window on Xvfb"
