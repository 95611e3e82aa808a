#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run commands need.
# Safe to run again: apt-get install -y skips what is already there.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  liblzma-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools
  qt6-webengine-dev libqt6webenginecore6-bin
  libgl-dev
  dict-foldoc fonts-dejavu-core
  xvfb xauth openbox libxcb-xtest0-dev
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi
