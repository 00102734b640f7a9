#!/usr/bin/env bash
# The demo on a real X display (the test run's Xvfb) must look exactly like
# its headless screenshot, and must end on a termination signal.
# Usage: DemoOnTheDesktop.sh DEMO_BINARY SOURCE_DIR
set -euo pipefail
demo=$1
source=$2
if [ -z "${DISPLAY:-}" ]; then
  echo "no X display: skipped"
  exit 77
fi
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

GRAVIMO_DISPLAY=headless "$demo" --screenshot "$work/headless.png" 2>/dev/null
"$demo" 2>/dev/null &
pid=$!

# Wait until the last window the demo opens is on the screen, then let it paint.
for _ in $(seq 1 100); do
  xwininfo -root -tree | grep -q "控件一览" && break
  sleep 0.1
done
sleep 1
xwd -root -silent > "$work/screen.xwd"
python3 "$source/scripts/CompareWithHeadless.py" "$work/screen.xwd" "$work/headless.png" "$work/diff.png"

kill -TERM "$pid"
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || { pid=; exit 0; }
  sleep 0.1
done
echo "the demo did not end on SIGTERM"
exit 1
