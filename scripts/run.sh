#!/usr/bin/env bash
# Installs what is missing, builds the release programs and starts the main program in a
# working folder prepared from data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh

# The build stays quiet; when it fails, its whole output is shown.
build_log=$(mktemp)
if ! {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_TESTS=OFF \
    -DVK_BUILD_BENCH=OFF &&
    cmake --build build/release --target vaskor veda dizez
} >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  echo "The build failed (its output is above); vaskor was not started." >&2
  exit 1
fi
rm -f "$build_log"

# The working folder keeps the user's projects and edited master tables: files already
# there are never overwritten. Its folder drawings/ takes the DXF export the README walks
# through.
mkdir -p work/drawings
cp -rn data/. work/
cd work

program="$root/build/release/vaskor"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "vaskor runs on your display, in $root/work."
  echo "To end it, close its window or press Ctrl+C in this terminal."
  exec "$program"
elif command -v xvfb-run >/dev/null; then
  echo "No display is set: vaskor runs on a virtual display (xvfb-run), where its windows cannot be seen."
  echo "To end it, press Ctrl+C in this terminal."
  exec xvfb-run -a "$program"
else
  echo "vaskor needs a display. Set DISPLAY, or run it as: xvfb-run -a $program" >&2
  exit 2
fi
