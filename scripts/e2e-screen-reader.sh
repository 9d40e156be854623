#!/usr/bin/env bash
# The program as a screen reader meets it: on Xvfb, inside its own D-Bus
# session with the accessibility bus, walked through AT-SPI.
#   e2e-screen-reader.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${MATEMATIKA_OWN_SESSION:-}" != 1 ]; then
  exec env MATEMATIKA_OWN_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$here/e2e-lib.sh"
start_x_session
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT
status=0
/usr/bin/python3 "$here/screen_reader_walk.py" || status=$?
wait_for_exit "$app" || status=1
exit $status
