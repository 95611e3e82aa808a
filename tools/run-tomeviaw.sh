#!/usr/bin/env bash
# Installs what is needed, builds TomeviaW and the sample database, and starts TomeviaW on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The sample database lands beside the program, in build/bin.
cmake --build build --target TomeviaW sample_database

# The embedded browser's sandbox cannot run as root; without a GPU it renders in software.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: TomeviaW runs under Xvfb" >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" build/bin/TomeviaW
fi
exec build/bin/TomeviaW
