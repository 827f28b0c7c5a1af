#!/usr/bin/env bash
# starts_show_test.sh BUILD PROBE: starts order, test and the launcher 300
# times each on X servers of their own (Xvfb), each with a reparenting window
# manager (openbox), while a busy loop on every processor loads the machine.
# One start in three is closed during its start-up: by a signal at a random
# moment of its first 600 ms, or by PROBE (close_probe.cpp) at a random
# moment of the first 2 ms after it asks for its window to be mapped, while
# the window manager frames it. Every other start must show its window,
# mapped and in the normal state (WM_STATE), within 3 s of its start.
#
# A window manager can keep a window whose program was closed while it was
# being framed as one it manages; the X server gives the same ids to a later
# program that connects in its place, whose window the manager then ignored.
# Skipped (status 77) when Xvfb, openbox, xdotool or xprop/xwininfo
# (x11-utils) is not installed.
#
# TOOLBOX_TEST_DISPLAYS="N ..." names the display numbers to use (default:
# free ones that Xvfb finds); TOOLBOX_TEST_STARTS sets the starts of each
# program (300); TOOLBOX_TEST_PROGRAMS="NAME ..." the programs started
# (order, test and the launcher, number-theory-toolbox).
set -euo pipefail
build=$1
probe=$2
for tool in Xvfb openbox xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

starts=${TOOLBOX_TEST_STARTS:-300}
read -r -a programs <<<"${TOOLBOX_TEST_PROGRAMS:-order test number-theory-toolbox}"
limit_ms=3000
cores=$(nproc)
# Two starts at a time on each of four displays; on a small machine, one on
# each of two.
if [ "$cores" -ge 8 ]; then displays_wanted=4 && per_display=2; else displays_wanted=2 && per_display=1; fi

work=$(mktemp -d)
chmod 700 "$work"
servers=()
loads=()
cleanup() {
  local pid
  for pid in "${loads[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Up to 10 s for a command to succeed.
wait_for() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
# Whether the X server of display :N answers; whether a window manager
# manages it, which it says by naming itself on the root window.
answers() { DISPLAY=:$1 xprop -root >/dev/null 2>&1; }
managed() { DISPLAY=:$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The X servers, each with its window manager.
if [ -n "${TOOLBOX_TEST_DISPLAYS:-}" ]; then
  read -r -a wanted <<<"$TOOLBOX_TEST_DISPLAYS"
else
  wanted=()
  for ((i = 0; i < displays_wanted; i++)); do wanted+=(""); done
fi
# One X server with its window manager on display :$1, or on the first free
# display where $1 is empty; prints the display's number. Fails when either
# does not start: another run that took the same free display at the same
# moment wins it, and the caller tries again.
start_display() {
  local number=$1 log=$work/xvfb-$attempt.log fifo=$work/display-$attempt
  if [ -n "$number" ]; then
    Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >"$log" 2>&1 &
    servers+=($!)
  else
    # Xvfb takes the first free display and writes its number once it listens.
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
    servers+=($!)
    read -r -t 20 number <"$fifo" || { echo "Xvfb did not start:" >&2; cat "$log" >&2; return 1; }
  fi
  wait_for answers "$number" || { echo "Xvfb :$number did not start:" >&2; cat "$log" >&2; return 1; }
  DISPLAY=:$number openbox --sm-disable >"$work/openbox-$attempt.log" 2>&1 &
  servers+=($!)
  wait_for managed "$number" ||
    { echo "openbox did not start on :$number:" >&2; cat "$work/openbox-$attempt.log" >&2; return 1; }
  started=$number
}

# The X servers, each with its window manager.
if [ -n "${TOOLBOX_TEST_DISPLAYS:-}" ]; then
  read -r -a wanted <<<"$TOOLBOX_TEST_DISPLAYS"
else
  wanted=()
  for ((i = 0; i < displays_wanted; i++)); do wanted+=(""); done
fi
displays=()
attempt=0
for number in "${wanted[@]}"; do
  for try in 1 2 3; do
    attempt=$((attempt + 1))
    started=
    start_display "$number" && break
    [ "$try" = 3 ] && exit 1
    echo "trying again on another display" >&2
  done
  displays+=("$started")
done

# The load: a busy loop on every processor, a little below the programs'
# priority so that the rest of a test run still gets its share.
for _ in $(seq "$cores"); do
  nice -n 5 bash -c 'while :; do :; done' &
  loads+=($!)
done

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Whether a window of process PID is mapped and in the normal state.
shown() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && return 0
  done
  return 1
}

# What the display holds for a window that did not show, for the report.
describe() {
  local window
  echo "  the manager's windows: $(xprop -root _NET_CLIENT_LIST 2>/dev/null)"
  for window in $(xdotool search --pid "$1" 2>/dev/null); do
    echo "  window $window: $(xwininfo -id "$window" 2>/dev/null | grep 'Map State' | xargs)," \
      "$(xprop -id "$window" WM_STATE 2>/dev/null | head -2 | xargs)"
  done
}

# Waits up to 5 s for the process PID to end, then ends it.
finish() {
  local pid=$1 _
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Every STEP-th start from FIRST on, one after the other, on display DISPLAY.
run_starts() {
  local display=$1 first=$2 step=$3 log=$4
  local i program pid started elapsed state close
  export DISPLAY=:$display
  for ((i = first; i < starts * ${#programs[@]}; i += step)); do
    program=${programs[i % ${#programs[@]}]}
    close=$((RANDOM % 6))
    if [ "$close" = 0 ]; then
      TOOLBOX_CLOSE_US=$((RANDOM % 2000)) LD_PRELOAD=$probe "$build/bin/$program" >/dev/null 2>&1 &
      pid=$!
      finish "$pid"
      echo "closed $program" >>"$log"
      continue
    fi
    "$build/bin/$program" >/dev/null 2>&1 &
    pid=$!
    started=$(now_ms)
    if [ "$close" = 1 ]; then
      sleep "0.$(printf '%03d' $((RANDOM % 600)))"
      kill "$pid" 2>/dev/null || true
      finish "$pid"
      echo "closed $program" >>"$log"
      continue
    fi
    state=waiting
    while [ "$state" = waiting ]; do
      elapsed=$(($(now_ms) - started))
      if shown "$pid"; then
        state=shown
      elif ((elapsed > limit_ms)); then
        # Asked again: a look at the windows fails when one is destroyed
        # under it.
        state=hidden
        for _ in 1 2 3; do
          sleep 0.05
          if shown "$pid"; then state=shown && break; fi
        done
      elif ! kill -0 "$pid" 2>/dev/null; then
        state=ended
      else
        sleep 0.05
      fi
    done
    case $state in
      shown) echo "shown $program $elapsed" >>"$log" ;;
      ended) echo "ended $program: it ended before its window showed, on :$display" >>"$log" ;;
      hidden)
        echo "hidden $program: no window shown ${elapsed} ms after its start, on :$display" >>"$log"
        describe "$pid" >>"$log"
        ;;
    esac
    kill "$pid" 2>/dev/null || true
    finish "$pid"
  done
}

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
# No session bus, so that no start of the launcher can start one.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset WAYLAND_DISPLAY
step=$((${#displays[@]} * per_display))
workers=()
for d in "${!displays[@]}"; do
  for ((w = 0; w < per_display; w++)); do
    run_starts "${displays[d]}" $((d * per_display + w)) "$step" "$work/starts-$d-$w.log" &
    workers+=($!)
  done
done
wait "${workers[@]}"

cat "$work"/starts-*.log >"$work/all.log"
for program in "${programs[@]}"; do
  times=$(awk -v p="$program" '$1 == "shown" && $2 == p { print $3 }' "$work/all.log" | sort -n)
  count=$(grep -c . <<<"$times" || true)
  closed=$(grep -c "^closed $program\$" "$work/all.log" || true)
  median=$(awk '{ a[NR] = $1 } END { print NR ? a[int((NR + 1) / 2)] : "-" }' <<<"$times")
  echo "$program: $count shown (median ${median} ms, slowest $(tail -n1 <<<"$times") ms), $closed closed"
done
# Every program has ended: what a window manager still lists are windows it
# kept of programs closed while they were framed.
kept=0
for number in "${displays[@]}"; do
  listed=$(DISPLAY=:$number xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
  kept=$((kept + $(grep -c . <<<"$listed" || true)))
done
echo "the window managers kept $kept windows of closed programs as managed"
failures=$(grep -cE '^(hidden|ended) ' "$work/all.log" || true)
if [ "$failures" -gt 0 ]; then
  awk '/^(hidden|ended) / { told = 1; print; next } /^  / && told { print; next } { told = 0 }' \
    "$work/all.log" | head -60 >&2
  echo "$failures starts showed no window within $((limit_ms / 1000)) s" >&2
  exit 1
fi
echo "every start that was not closed showed its window within $((limit_ms / 1000)) s"
