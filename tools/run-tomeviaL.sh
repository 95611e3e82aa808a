#!/usr/bin/env bash
# Installs what the project needs, builds TomeviaL and the sample database, and starts
# TomeviaL on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target TomeviaL sample_database
exec build/bin/TomeviaL
