# Sourced by the end-to-end tests: a private X server with a window manager,
# so that windows get real frames, activation and title-bar close.
#   start_x_session   sets DISPLAY; stop_x_session ends both.

start_x_session() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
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

failures=0
# Runs one check and reports it; failures are counted for finish_checks.
check() { # name, command...
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "not ok: $name"; failures=$((failures + 1)); fi
}
finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures end-to-end check(s) failed"
    exit 1
  fi
  echo "all end-to-end checks passed; screenshots in $shots"
}

# A window that goes while the screen is read (a tool tip, a closing view)
# fails the grab now and then: it is taken again.
shot() {
  local try
  for try in 1 2 3; do
    import -window root "$shots/$1.png" 2>/dev/null && return 0
    sleep 0.3
  done
  echo "screenshot $1 could not be taken" >&2
  return 1
}

# The X window of the mapped top-level window with this exact title, ten
# seconds at most after it is asked for. A search that meets a window as it
# goes fails: it is made again.
window_titled() {
  local try id
  for try in 1 2 3; do
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] &&
      { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "FAIL: no window titled \"$1\" on screen" >&2
  return 1
}

# Screen position of a window's top-left inner corner.
origin_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }

# Runs a command that waits for the window system, ten seconds at most; past
# that it fails, saying what it waited for.
within() { # what command...
  local what=$1
  shift
  timeout 10 "$@" && return 0
  echo "FAIL: $what did not happen within 10 s" >&2
  return 1
}

# Brings the window with this title to the front and waits until it is the
# active one, so that what is typed or clicked next goes to it.
activate() { # title
  local window
  window=$(window_titled "$1") || return 1
  xdotool windowactivate "$window" 2>/dev/null || true
  active_is "$1" || { echo "FAIL: \"$1\" did not become the active window" >&2; return 1; }
}

# Clicks at a point given relative to a window's inner top-left corner, with
# that window in front: a window lying over it would take the click.
click_in() { # title x y
  local window x y
  activate "$1" || return 1
  window=$(window_titled "$1") || return 1
  read -r x y < <(origin_of "$window")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# Reads a text field as a pupil would copy it: select all, copy, paste.
read_field() { # title x y
  click_in "$1" "$2" "$3"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null
}

# The same, but an empty field reads as empty: copying an empty field leaves
# the clipboard as it was, so it is first filled with a mark.
read_field_or_empty() { # title x y
  local text
  # xclip stays behind to serve the mark: it must not hold the caller's output open.
  printf '\x1fmark' | xclip -i -selection clipboard >/dev/null 2>&1
  text=$(read_field "$@")
  [ "$text" = $'\x1fmark' ] || printf '%s' "$text"
}

# A window's frame, in device pixels: left top width height.
frame_of() { # title
  local window x y w h left right top bottom
  window=$(window_titled "$1")
  read -r x y < <(origin_of "$window")
  read -r w h < <(xwininfo -id "$window" | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }')
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

inside_screen() { # title screen_width screen_height
  inside_area "$1" 0 0 "$2" "$3"
}

inside_area() { # title left top width height
  local x y w h
  read -r x y w h < <(frame_of "$1")
  [ "$x" -ge "$2" ] && [ "$y" -ge "$3" ] && [ $((x + w)) -le $(($2 + $4)) ] && [ $((y + h)) -le $(($3 + $5)) ] ||
    { echo "$1 at $x,$y size ${w}x$h reaches past ${4}x$5 at $2,$3" >&2; return 1; }
}

active_is() { # title; true once it is the active window, within ten seconds
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Runs a check until it holds, ten seconds at most: the window system
# settles in its own time, and a busy machine makes a test slower, not red.
eventually() { # command...
  for _ in $(seq 100); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  "$@"
}

wait_for_exit() { # pid; true when it has ended within five seconds
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# Sets `status` to a child program's exit status once it has ended; one that
# has not ended within five seconds is ended first, so that the wait cannot
# hang (its status then tells).
reap() { # pid
  wait_for_exit "$1" || kill "$1" 2>/dev/null || true
  status=0
  wait "$1" || status=$?
}

# Waits until a window's frame is the given one; the window manager takes its
# time to leave full screen on a busy machine.
frame_becomes() { # title "left top width height"
  local frame
  for _ in $(seq 50); do
    frame=$(frame_of "$1")
    [ "$frame" = "$2" ] && return 0
    sleep 0.1
  done
  echo "$1 stands at $frame, not at $2" >&2
  return 1
}
