#!/usr/bin/env bash
# Runs clang-tidy over the client's sources, or over those whose path matches the given pattern.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
set_up clang-tidy

# It cannot read GCC's precompiled headers, so it gets a configuration without them.
cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# Its count of the warnings in the system's headers, which it does not show, is left out.
find src -name '*.cpp' | grep -E "${1:-.}" |
    xargs -P "$(nproc)" -n 8 clang-tidy -p build/tidy --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -Ev '^[0-9]+ warnings( and [0-9]+ errors?)? generated\.$' >&2)
