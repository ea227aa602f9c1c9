#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display and no sound card.
#   --sanitize   with AddressSanitizer and UBSan
# Further arguments go to CTest: ./test.sh -R Battle
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
