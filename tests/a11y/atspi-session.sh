#!/usr/bin/env bash
# Runs tests/a11y/atspi_check.py MODE against the real corvane in a private X server and
# D-Bus session with the accessibility bus, as a desktop session offers them.
# Usage: atspi-session.sh BUILD_DIR tree|keyboard
set -euo pipefail
build=$(cd "$1" && pwd)
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
display=""
for n in $(seq 120 220); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb ":$display" -screen 0 1400x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$work/tmp" "$work/run"
chmod 700 "$work/run"
# A private temporary folder and runtime folder: no other running corvane takes the start.
export DISPLAY=":$display" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
# A window manager, as on a desktop: it gives the keyboard back to the window when a
# window of the program closes (without one the focus falls to the root window).
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  /usr/bin/python3 "$0" "$1" "$2" "$3"
  status=$?
  kill $launcher 2>/dev/null || true
  exit $status' "$here/atspi_check.py" "$build" "$mode" "$work" 2> >(grep -v "fd limit" >&2)
