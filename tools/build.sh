#!/usr/bin/env bash
# build.sh PRESET [TARGET]: installs what is missing, then builds in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
[[ -f build/$1/build.ninja ]] || cmake --preset "$1"
cmake --build --preset "$1" --target "${2:-all}"
