#!/bin/bash
# Builds Tilgora and runs every test: once in a normal build under the German
# locale our users run, once under AddressSanitizer and UndefinedBehaviorSanitizer
# under the C locale, so that no number depends on the process locale.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTILGORA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
LANG=C LC_ALL=C ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^scripts/'
