#!/usr/bin/env bash
# wayland_test.sh BUILD: runs BUILD/bin/wayland_test, the real forms as
# Wayland clients, under a headless Wayland compositor (weston's headless
# back end) of its own, on a socket and runtime folder of its own. Skipped
# (status 77) when weston or Qt's Wayland plugin is not installed.
set -euo pipefail
build=$1
if ! command -v weston >/dev/null; then
  echo "weston is not installed: skipped"
  exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=toolbox-wayland-$$
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
  --width=1920 --height=1080 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }

# The headless compositor has no seat, and Qt 6.4's Wayland input context
# dereferences the missing keyboard on the first key: no input method here.
status=0
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
  "$build/bin/wayland_test" \
  >"$runtime/test.log" 2>&1 || status=$?
if grep -q 'Could not find the Qt platform plugin "wayland"' "$runtime/test.log"; then
  echo "Qt's Wayland platform plugin (qt6-wayland) is not installed: skipped"
  exit 77
fi
cat "$runtime/test.log"
exit "$status"
