#!/usr/bin/env bash
# qmllint.sh [PRESET]: checks every QML file of the game with Qt's QML linter, after building the playtest program in
# build/PRESET (default: release). Any warning fails.
# The linter sees the module `Vellmoor` as the program has it: its qmldir and QML files, and its C++ views described
# by `vellmoor-playtest qml-types`. Qt 6.4's linter does not see a file's ids from inside a Component, a delegate or
# an inline component, where QML allows them, so it only notes unqualified access; every other finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
build=build/$preset
tools/build.sh "$preset" vellmoor-playtest >/dev/null
qmllint=$(qtpaths6 --query QT_INSTALL_BINS)/qmllint

module=$build/qmllint/Vellmoor
rm -rf "$module"
mkdir -p "$module"
{
    cat "$build/src/qmldir"
    echo "typeinfo vellmoor.qmltypes"
    echo "depends QtQuick"
} >"$module/qmldir"
# Each file under the name it has in the module, so that the linter's messages can name the source again.
sed -n 's|.*<file alias="\([^"]*\)">\([^<]*\)</file>.*|\1 \2|p' "$build/src/qml.qrc" >"$module/sources"
while read -r name source; do ln -s "$source" "$module/$name"; done <"$module/sources"
"$build/vellmoor-playtest" qml-types --out "$module/vellmoor.qmltypes" >/dev/null

status=0
imports=(-I "$build/qmllint" -I "$(qtpaths6 --query QT_INSTALL_QML)")
"$qmllint" --unqualified info --bare "${imports[@]}" "$module"/*.qml >"$module/report" 2>&1 || status=$?
while read -r name source; do
    sed -i "s|$module/$name:|${source#"$PWD"/}:|" "$module/report"
done <"$module/sources"
if ((status != 0)); then
    cat "$module/report"
    echo "qmllint found problems in the QML files (above)" >&2
    exit 1
fi
echo "qmllint: $(wc -l <"$module/sources") QML files, no warnings; notes in $module/report"
