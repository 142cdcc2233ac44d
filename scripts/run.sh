#!/usr/bin/env bash
# Builds the wizard, installs it into a folder beside the example data files,
# and runs it from there, as it is shipped. Without a display, it walks the
# typical run on a virtual one and saves a picture of each step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build run

cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
folder=build/example-run
rm -rf "$folder"
cmake --install build --prefix "$folder" >/dev/null
cp example/*.dat "$folder/bin/"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here: walking the typical run on a virtual display instead; pictures of each step:"
  exec /usr/bin/python3 scripts/tour.py "$folder/bin/Setup" example build/tour
fi
cd "$folder/bin"
exec ./Setup
