#!/usr/bin/env bash
# Installs what is missing, builds the release programs and starts the main program in a
# working folder prepared from data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_TESTS=OFF \
  -DVK_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target vaskor veda dizez

# The working folder keeps the user's projects and edited master tables: files already
# there are never overwritten.
mkdir -p work
cp -rn data/. work/
cd work

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$root/build/release/vaskor"
elif command -v xvfb-run >/dev/null; then
  echo "No display is set: starting vaskor on a virtual display (xvfb-run)."
  exec xvfb-run -a "$root/build/release/vaskor"
else
  echo "vaskor needs a display. Set DISPLAY, or run it as: xvfb-run -a $root/build/release/vaskor" >&2
  exit 2
fi
