#!/usr/bin/env bash
# Installs what is missing, builds the release programs and starts the main program in a
# working folder prepared from data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "Checking the packages the suite needs..."
scripts/install-deps.sh

# Ninja's progress lines "[N/M] ..." as "Building: N of M": one line that counts up on a
# terminal, a line every 50 steps (and the last) otherwise. Its step 0 (the re-check of the
# source folders it makes before every build) is no build step; when nothing was out of date
# it says so.
show_build_progress() {
  local line step total shown=0
  while IFS= read -r line; do
    if [[ $line == "ninja: no work to do." ]]; then
      echo "Nothing to build: the programs are up to date."
      continue
    fi
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && ((BASH_REMATCH[1] > 0)) || continue
    step=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    if [[ -t 1 ]]; then
      printf '\rBuilding: %s of %s' "$step" "$total"
      shown=1
    elif ((step == total || step % 50 == 0)); then
      echo "Building: $step of $total"
    fi
  done
  if ((shown)); then echo; fi
}

# The build shows only where it stands; when it fails, its whole output is shown.
build_log=$(mktemp)
build_failed() {
  cat "$build_log" >&2
  rm -f "$build_log"
  echo "The build failed (its output is above); vaskor was not started." >&2
  exit 1
}
echo "Configuring the release build in build/release..."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_TESTS=OFF \
  -DVK_BUILD_BENCH=OFF >"$build_log" 2>&1 || build_failed
if [[ -x build/release/vaskor && -x build/release/veda && -x build/release/dizez ]]; then
  echo "Building vaskor, veda and dizez where their sources changed since the last build..."
else
  echo "Building vaskor, veda and dizez (a first build takes several minutes)..."
fi
if ! cmake --build build/release --target vaskor veda dizez 2>&1 | tee -a "$build_log" |
  show_build_progress; then
  build_failed
fi
rm -f "$build_log"
echo "The programs are built."

# The working folder keeps the user's projects and edited master tables: files already
# there are never overwritten. Its folder drawings/ takes the DXF export the README walks
# through.
mkdir -p work/drawings
cp -rn data/. work/
cd work

program="$root/build/release/vaskor"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "Starting vaskor: it runs on your display, in $root/work."
  echo "To end it, close its window or press Ctrl+C in this terminal."
  exec "$program"
elif command -v xvfb-run >/dev/null; then
  echo "Starting vaskor: no display is set, so it runs on a virtual display (xvfb-run), where its windows cannot be seen."
  echo "To end it, press Ctrl+C in this terminal."
  exec xvfb-run -a "$program"
else
  echo "vaskor needs a display. Set DISPLAY, or run it as: xvfb-run -a $program" >&2
  exit 2
fi
