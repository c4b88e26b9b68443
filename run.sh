#!/usr/bin/env bash
# Installs what is missing, builds and starts Sartol: ./run.sh [file]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
sartol_install_missing "${SARTOL_PACKAGES[@]}"
sartol_build
exec build/bin/sartol "$@"
