#!/usr/bin/env bash
# The Windows installer under Wine on a virtual screen: it installs silently
# for this user; the installed program passes the main window's and the
# pupil's end-to-end roads; a second start brings the first copy's main window
# to the front; the program ends from "Изход"; the uninstaller removes what
# the installer put there. Screenshots, among them the main window, a lesson
# and a test window by themselves, go to SCREENSHOT_DIR.
#   e2e-windows.sh SETUP SCREENSHOT_DIR   (WINEPREFIX names a new prefix)
set -euo pipefail
setup=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$here/e2e-lib.sh"

# A folder of the Wine user's, by its Windows variable's name.
user_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Matematika'
registered() { wine reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1; }
unregistered() { ! registered; }

# Wine's own waits are bounded too: a dialog nobody answers would hold them.
wine_waits() { timeout 300 wineserver -w || { echo "FAIL: Wine's processes did not end within 300 s" >&2; return 1; }; }
timeout 300 wineboot -i >/dev/null 2>&1
wine_waits
status=0
timeout 300 wine "$setup" /S || status=$?
wine_waits
check "the installer ends with status 0 (status $status)" test "$status" -eq 0
folder=$(user_folder LOCALAPPDATA)/Programs/Matematika
link=$(user_folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs/Математика.lnk
check "the program is in the user's own programs folder" test -s "$folder/matematika.exe"
check "the Start menu holds Математика" test -s "$link"
check "Windows' list of programs names it" registered

program=$(mktemp)
XVFB_PID= WM_PID= XDG_RUNTIME_DIR=
trap 'rm -f "$program"; kill "${app:-}" 2>/dev/null || true; stop_x_session' EXIT
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$folder/matematika.exe" >"$program"
chmod +x "$program"
for road in main-window pupil-road; do
  # Wine's desktop process, which serves the clipboard, starts on this road's screen.
  wineserver -k 2>/dev/null || true
  check "the $road road" "$here/e2e-$road.sh" "$program" "$shots/$road"
done

wineserver -k 2>/dev/null || true
start_x_session
"$program" &
app=$!
main=$(window_titled "Математика")
# Wine may replace a window's X window just after it first shows: a window
# gone before its picture was taken is looked up again, once.
shot_window() {
  import -frame -window "$(window_titled "$1")" "$2" 2>/dev/null ||
    import -frame -window "$(window_titled "$1")" "$2"
}
shot_window "Математика" "$shots/windows-main-window.png"

click_in "Математика" 96 56 # "Алгебра"
check "Алгебра opens" active_is "Алгебра"
click_in "Алгебра" 60 224 # "Квадратни уравнения"
sleep 1
shot_window "Алгебра" "$shots/windows-lesson.png"

click_in "Математика" 96 256 # "Тест Алгебра"
check "the Algebra test opens" active_is "Тест алгебра"
shot_window "Тест алгебра" "$shots/windows-test.png"

within "minimising the main window" xdotool windowminimize --sync "$main"
status=0
timeout 30 "$program" || status=$?
check "a second start ends with status 0 (status $status)" test "$status" -eq 0
check "and brings the main window back, active" active_is "Математика"
check "the first copy runs on" kill -0 "$app"
shot second-start

click_in "Математика" 96 376 # "Изход"
check "Изход ends the program" wait_for_exit "$app"
reap "$app"
check "with status 0 (status $status)" test "$status" -eq 0
stop_x_session

# The uninstaller runs from a copy of itself: wait for every Wine process.
timeout 300 wine "$folder/uninstall.exe" /S
wine_waits
check "the uninstaller removes the program's folder" test ! -e "$folder"
check "and the Start menu entry" test ! -e "$link"
check "and the entry in Windows' list of programs" unregistered
finish_checks
