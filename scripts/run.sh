#!/usr/bin/env bash
# Builds the wizard, installs it into a folder beside the example data files,
# and runs it from there, as it is shipped.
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
  echo "run.sh: no display (DISPLAY is not set): the wizard needs a screen to show its pages." >&2
  exit 1
fi
cd "$folder/bin"
exec ./Setup
