#!/usr/bin/env bash
# Builds the wizard, packs it as it is shipped, unpacks the archive, puts the
# example data files beside the program and runs it from there. Without a
# display, it walks the typical run on a virtual one and saves a picture of
# each step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build qt-source run

cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
(cd build && cpack >/dev/null)
archive=$(ls build/Setup-*-Linux-*.tar.xz)
rm -rf build/example-run
mkdir -p build/example-run
tar -C build/example-run -xf "$archive"
folder=$(echo build/example-run/Setup-*)
cp example/*.dat "$folder/"
echo "The wizard as shipped: $folder"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here: walking the typical run on a virtual display instead; pictures of each step:"
  exec /usr/bin/python3 -m scripts.tour "$folder/Setup" example build/tour
fi
cd "$folder"
exec ./Setup
