#!/usr/bin/env bash
# Installs what is missing, builds a Release build in build/ and starts Finvista.
set -euo pipefail
cd "$(dirname "$0")"
scripts/packages.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFINVISTA_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/bin/finvista "$@"
