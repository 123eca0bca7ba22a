#!/usr/bin/env bash
# Installs what is missing, checks the format of the sources, builds every test with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-test/ and runs them all with CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/packages.sh test
# Every C++ source keeps the project's format (.clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFINVISTA_SANITIZE=ON -DFINVISTA_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)" --timeout 300
