#!/usr/bin/env bash
# One program per user and display: a second start brings the running
# program's main window to the front and ends; on another display (same user,
# same run-time folder) the program starts on its own.
#   e2e-single-program.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
start_x_session
first_display=$DISPLAY
first_xvfb=$XVFB_PID
first_wm=$WM_PID
runtime=$XDG_RUNTIME_DIR
trap 'kill "$app" "${other:-}" 2>/dev/null || true; stop_x_session
  XVFB_PID=$first_xvfb WM_PID=$first_wm XDG_RUNTIME_DIR=$runtime stop_x_session' EXIT

count_titled() { wmctrl -l | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' | grep -cx "$1" || true; }

"$program" &
app=$!
main=$(window_titled "Математика")
click_in "Математика" 96 136 # "Тригонометрия"
check "Тригонометрия is open and active" active_is "Тригонометрия"
within "minimising the main window" xdotool windowminimize --sync "$main"

start=$(date +%s%N)
status=0
timeout 10 "$program" || status=$?
took=$((($(date +%s%N) - start) / 1000000))
check "the second start exits with status 0 (status $status)" test "$status" -eq 0
check "and within two seconds (${took} ms)" test "$took" -lt 2000
check "the main window is back and active" active_is "Математика"
check "one main window only" test "$(count_titled Математика)" -eq 1
check "the first program runs on" kill -0 "$app"
shot second-start

# Started again with the main window under a content window: it comes on top.
activate Тригонометрия
check "Тригонометрия is active" active_is "Тригонометрия"
timeout 10 "$program"
check "a third start brings the main window to the front" active_is "Математика"

# Another display of the same user: a program of its own.
start_x_session
export XDG_RUNTIME_DIR=$runtime
"$program" &
other=$!
check "on a second display the program starts on its own" test -n "$(window_titled Математика)"
check "and runs" kill -0 "$other"
check "the first display still has one main window" \
  test "$(DISPLAY=$first_display count_titled Математика)" -eq 1

# A copy killed outright leaves its address behind; the next start there
# clears it and starts on its own.
address=$runtime/matematika-xcb-$DISPLAY
kill -9 "$other"
wait "$other" 2>/dev/null || true
check "the killed copy's address is left behind" test -S "$address"
sleep 0.3
"$program" &
other=$!
check "a start after it is not stopped by it" test -n "$(window_titled Математика)"
check "and runs on its own" kill -0 "$other"
click_in "Математика" 96 376 # "Изход"
check "Изход ends it" wait_for_exit "$other"
check "a copy that ends removes its address" test ! -e "$address"

export DISPLAY=$first_display
click_in "Математика" 96 376 # "Изход"
check "Изход ends the first program" wait_for_exit "$app"
check "which removes its address too" test ! -e "$runtime/matematika-xcb-$first_display"
finish_checks
