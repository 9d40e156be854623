# Sourced by the end-to-end tests: a private X server with a window manager,
# so that windows get real frames, activation and title-bar close.
#   start_x_session   sets DISPLAY; stop_x_session ends both.

start_x_session() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$display"
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  # The window manager is ready once it has claimed the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

stop_x_session() {
  kill "$WM_PID" "$XVFB_PID" 2>/dev/null || true
  wait "$WM_PID" "$XVFB_PID" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}

# Titles of the mapped top-level windows, sorted, one per line.
mapped_titles() {
  wmctrl -l | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' | LC_ALL=C sort
}

# Waits until the mapped titles are exactly the given ones.
expect_titles() {
  local want got
  want=$(printf '%s\n' "$@" | LC_ALL=C sort)
  for _ in $(seq 50); do
    got=$(mapped_titles)
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  echo "FAIL: windows on screen: [$(echo "$got" | paste -sd '|')], expected [$(echo "$want" | paste -sd '|')]" >&2
  return 1
}
