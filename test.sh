#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display and no sound card.
#   --sanitize      with AddressSanitizer and UBSan, in a development build
#   --development   the development build, with the testers' tools and their tests
# Further arguments go to CTest: ./test.sh -R Battle
set -euo pipefail
cd "$(dirname "$0")"

preset=release
case ${1:-} in
--sanitize) preset=sanitize && shift ;;
--development) preset=development && shift ;;
esac

tools/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
