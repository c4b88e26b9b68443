#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those that are missing),
# then configures and builds. Sourced by run.sh and test.sh.
set -euo pipefail

SARTOL_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-translations-l10n
  libpugixml-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-utils
  libshp-dev libgeos-dev libproj-dev libdxflib-dev libfreetype-dev libfontconfig-dev fonts-liberation2 breeze-icon-theme
  gdal-bin python3-ezdxf sqlite3 xvfb xauth
  libreoffice-calc-nogui libreoffice-writer-nogui libreoffice-draw-nogui python3-uno
  libqt6svg6 qt6-image-formats-plugins
  cups-client acl
)

sartol_install_missing() {
  local missing=()
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

sartol_build() {
  local root build
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="$root/build"
  local launcher=()
  # With ccache a rebuild compiles only what changed, and clones of the project share the
  # cache: paths below the root are hashed relative to it and the build folder is left out
  # of the hash (an object from another clone names that clone's folder in its debug
  # information). The precompiled headers are cacheable only with the sloppiness below.
  if command -v ccache >/dev/null 2>&1; then
    local settings="CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root};CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}"
    settings+=";CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="env;$settings;ccache")
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
