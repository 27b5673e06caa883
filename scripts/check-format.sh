#!/bin/bash
# Fails when a tracked C++ file deviates from .clang-format; lists the deviations.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files -co --exclude-standard '*.cpp' '*.h' 2>/dev/null || find app core files forms platform tests bench \( -name '*.cpp' -o -name '*.h' \))
clang-format --dry-run --Werror "${sources[@]}"
echo "Formatting: ${#sources[@]} files checked"
