#!/usr/bin/env bash
# Checks the Debian package on a bare Debian 12. A `debootstrap --variant=minbase bookworm` root gets the package
# through apt, which must bring everything the game needs; the desktop entry's command must start the game on a virtual
# display, draw it and keep it running, with no error in its log; and `apt-get remove --purge` must take away every file
# the package put there. It prints what it found and exits non-zero at the first fault.
#
#   tools/package_check.sh [DEB]      DEB: the package to check (default: make it, with tools/build.sh release package)
#
#   PACKAGE_CHECK_DIR   where the root is made (and removed after), and where the logs   (a new folder under /tmp)
#                       and the game's screen, screen.png, are kept
#   KEEP_ROOT           1 keeps the root afterwards, to look into                        (0)
#   TIME_LIMIT          seconds for the whole check, after which it stops and cleans up  (1800)
#   MIRROR              the Debian archive to make the root from                         (debootstrap's own)
#
# It needs root (debootstrap, chroot and mounts) and Debian's archive, and takes about a minute and a half, most of it
# downloading. Its mounts live in a mount namespace of its own, so they go with it however it ends.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    echo "package_check.sh needs root: it makes a root with debootstrap and mounts into it" >&2
    exit 1
fi

if [[ ${PACKAGE_CHECK_INSIDE:-} != 1 ]]; then
    deb=${1:-}
    if [[ -z $deb ]]; then
        "$here/tools/build.sh" release package
        deb=$(ls -t "$here"/build/release/package/vellmoor_*.deb | head -n 1)
    fi
    [[ -f $deb ]] || { echo "No package at $deb" >&2; exit 1; }
    for tool in debootstrap chroot unshare timeout python3; do
        command -v "$tool" >/dev/null && continue
        echo "package_check.sh needs $tool (tools/setup.sh installs it)" >&2
        exit 1
    done
    # TERM first, so that the check below cleans up; KILL if it does not within a minute.
    exec env PACKAGE_CHECK_INSIDE=1 timeout --kill-after=60 "${TIME_LIMIT:-1800}" \
        unshare --mount --propagation private "$here/tools/package_check.sh" "$(realpath "$deb")"
fi

deb=$1
dir=${PACKAGE_CHECK_DIR:-$(mktemp -d /tmp/vellmoor-package.XXXXXX)}
root=$dir/root
started=$SECONDS

say() { printf '[%4ss] %s\n' $((SECONDS - started)) "$*"; }
fail() {
    say "FAILED: $*"
    exit 1
}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

# Whatever still runs inside the root (the game, its display) is ended, by process id, before its mounts go.
stop_root_processes() {
    local link pid
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        [[ $(readlink "$link" 2>/dev/null) == "$root" ]] && kill -KILL "$pid" 2>/dev/null || true
    done
}
clean_up() {
    local status=$?
    trap - EXIT INT TERM
    stop_root_processes
    for mount in dev/pts dev/shm dev sys proc; do
        mountpoint -q "$root/$mount" 2>/dev/null && umount -l "$root/$mount"
    done
    if [[ ${KEEP_ROOT:-0} == 1 ]]; then
        say "The root is kept at $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'say "Stopped"; exit 1' INT TERM

say "Package: $deb ($(du -h "$deb" | cut -f1))"
say "Depends: $(dpkg-deb -f "$deb" Depends)"

rm -rf --one-file-system "$root"
mkdir -p "$root"
say "Making a bare Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" ${MIRROR:-} >"$dir/debootstrap.log" 2>&1 ||
    { tail -n 20 "$dir/debootstrap.log"; fail "debootstrap"; }
# The same archive as this machine's, updates and security fixes included, as a player's Debian 12 has them.
if [[ -f /etc/apt/sources.list.d/debian.sources ]] && grep -qs bookworm /etc/apt/sources.list.d/debian.sources; then
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
    rm -f "$root/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
proxy=$(apt-config dump Acquire::http::Proxy 2>/dev/null | sed -n 's/^Acquire::http::Proxy "\(.*\)";$/\1/p')
[[ -n $proxy ]] && echo "Acquire::http::Proxy \"$proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
in_root dpkg-query -W -f '${Package}\n' | sort >"$dir/before.txt"
say "The bare root has $(wc -l <"$dir/before.txt") packages"

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
say "apt-get update"
in_root apt-get update -qq >"$dir/apt-update.log" 2>&1 || { tail -n 20 "$dir/apt-update.log"; fail "apt-get update"; }
say "apt-get install ./$name"
in_root sh -c "cd /tmp && apt-get install -y -q ./$name" >"$dir/apt-install.log" 2>&1 ||
    { tail -n 30 "$dir/apt-install.log"; fail "apt-get install ./$name"; }
grep -E '^(Setting up vellmoor|[0-9]+ upgraded, [0-9]+ newly installed)' "$dir/apt-install.log" | sed 's/^/    /'
in_root dpkg-query -W -f '${Package}\n' | sort >"$dir/after.txt"
say "Installed with it: $(comm -13 "$dir/before.txt" "$dir/after.txt" | wc -l) packages"

# What the package brought must be all the game needs: no display server, no build tools, nothing from this machine.
for stranger in xvfb xserver-common xauth cmake clang-19 qt6-base-dev; do
    grep -qx "$stranger" "$dir/after.txt" && fail "$stranger came with the package"
done
missing=$(in_root ldd /usr/bin/vellmoor | grep 'not found' || true)
[[ -z $missing ]] || fail "libraries not found: $missing"
qt=/usr/lib/x86_64-linux-gnu/qt6
for loaded in "$qt/plugins/platforms/libqxcb.so" "$qt/plugins/xcbglintegrations/libqxcb-glx-integration.so" \
    "$qt/plugins/imageformats/libqsvg.so" "$qt/qml/QtQuick/qmldir" "$qt/qml/QtQuick/Particles/qmldir" \
    "$qt/qml/QtQml/WorkerScript/qmldir" "$qt/qml/QtWebView/qmldir" "$qt/plugins/webview/libqtwebview_webengine.so" \
    /usr/lib/qt6/libexec/QtWebEngineProcess /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so \
    /usr/lib/vellmoor/vellmoor-page-load-guard.so; do
    [[ -e $root$loaded ]] || fail "$loaded, which the game loads as it runs, did not come with the package"
done
say "Every library it links and every Qt module and plugin it loads is there"
version=$(in_root vellmoor --version) || fail "vellmoor --version"
say "vellmoor --version: $version"
[[ $version == "vellmoor $(dpkg-deb -f "$deb" Version)" ]] || fail "the version is not the package's"

# The desktop entry's command, as a player's desktop runs it, on a virtual display: only now is one installed.
desktop=$root/usr/share/applications/vellmoor.desktop
command=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %[a-zA-Z]//g')
[[ -n $command ]] || fail "the desktop entry has no command"
in_root apt-get install -y -q --no-install-recommends xvfb xauth >"$dir/apt-xvfb.log" 2>&1 ||
    { tail -n 20 "$dir/apt-xvfb.log"; fail "apt-get install xvfb"; }
in_root useradd --create-home player
cat >"$root/tmp/start.sh" <<'START'
#!/bin/bash
# Starts the desktop entry's command ($1) for ten seconds; it must still be running at the end of them. The display
# keeps its screen in a file, which is copied then.
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir /tmp" bash -c 'echo $$ >/tmp/game.pid; exec '"$1" >/tmp/game.out 2>&1 &
runner=$!
sleep 10
pid=$(cat /tmp/game.pid 2>/dev/null)
if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    echo "still running after 10 s"
    cp /tmp/Xvfb_screen0 /tmp/screen.xwd
    kill -TERM "$pid"
    wait "$runner"
    exit 0
fi
wait "$runner"
echo "it ended by itself, with $?"
exit 1
START
chmod +x "$root/tmp/start.sh"
say "Starting \"$command\" (the desktop entry's Exec) as a player, under xvfb-run, with no network"
# A network namespace of its own keeps the virtual display apart from any other on this machine.
result=$(unshare --net chroot --userspec=player:player "$root" env -i PATH=/usr/bin:/bin HOME=/home/player \
    USER=player LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime-player LIBGL_ALWAYS_SOFTWARE=1 \
    timeout 40 /tmp/start.sh "$command") || { cat "$root/tmp/game.out"; fail "the game did not stay up: $result"; }
say "The game: $result"
log=$root/home/player/.local/share/vellmoor/vellmoor.log
[[ -f $log ]] || fail "the game wrote no log"
grep -m 1 'Loaded in' "$log" | sed 's/^/    /' || fail "the game did not finish loading"
# The campaign screen's line on whether start-up had finished is the game's own, written as an error to be seen.
own='^[^ ]+ error: \[UI\]isInitialized: (True|False)$'
if grep -E '^[^ ]+ error: ' "$log" | grep -vE "$own"; then fail "the log has errors"; fi
# A root has no sound card, and the game says so.
warnings=$(grep -E '^[^ ]+ warning: ' "$log" || true)
[[ -z $warnings ]] || { say "Its warnings:"; sed 's/^[^ ]* /    /' <<<"$warnings"; }
if [[ -s $root/tmp/game.out ]]; then
    say "What the game and its display printed:"
    sed 's/^/    /' "$root/tmp/game.out"
fi
say "Its log has $(wc -l <"$log") lines and no error but the game's own ($(grep -cE "$own" "$log" || true))"
# The screen after ten seconds, as a PNG to look at; a game that drew nothing leaves it one colour.
colours=$(python3 - "$root/tmp/screen.xwd" "$dir/screen.png" <<'SCREEN'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
width, height, line, colours = header[4], header[5], header[12], header[19]
start = header[0] + colours * 12
rows = [data[start + y * line:start + y * line + width * 4] for y in range(height)]
pixels = b"".join(b"\0" + bytes(row[x + c] for x in range(0, width * 4, 4) for c in (2, 1, 0)) for row in rows)
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(pixels)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
print(len({row[x:x + 3] for row in rows for x in range(0, width * 4, 4)}))
SCREEN
) || fail "the screen could not be read"
((colours > 100)) || fail "the screen has $colours colours: the game drew nothing"
say "The screen after ten seconds has $colours colours: $dir/screen.png"

in_root dpkg -L vellmoor >"$dir/files.txt"
say "dpkg -L vellmoor: $(wc -l <"$dir/files.txt") paths, for instance:"
grep -E '^/usr/(bin/vellmoor|share/applications/|share/vellmoor/settings.ini|share/doc/vellmoor/NOTICE)' \
    "$dir/files.txt" | sed 's/^/    /'
say "apt-get remove --purge vellmoor"
in_root apt-get remove --purge -y -q vellmoor >"$dir/apt-remove.log" 2>&1 ||
    { tail -n 20 "$dir/apt-remove.log"; fail "apt-get remove --purge vellmoor"; }
grep -E '^(Removing vellmoor|Purging configuration files for vellmoor|[0-9]+ upgraded, [0-9]+ newly installed)' \
    "$dir/apt-remove.log" | sed 's/^/    /'
in_root dpkg-query -W vellmoor >/dev/null 2>&1 && fail "dpkg still knows vellmoor"
ls "$root"/var/lib/dpkg/info/vellmoor.* >/dev/null 2>&1 && fail "dpkg kept vellmoor's records"
left=0
while read -r path; do
    [[ $path != /. && -e $root$path ]] || continue
    # A folder that other packages share, such as /usr/share/icons/hicolor, stays for them.
    if [[ -d $root$path ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    echo "    left behind: $path"
    left=$((left + 1))
done <"$dir/files.txt"
((left == 0)) || fail "$left paths of the package are left"
[[ ! -e $root/usr/share/vellmoor && ! -e $root/usr/share/doc/vellmoor ]] || fail "the game's folders are left"
say "Nothing of the package is left: its files are gone and the folders that remain belong to other packages"
say "The player's own saves stay, as no package removes them: ~player/.local/share/vellmoor" \
    "($(find "$root/home/player/.local/share/vellmoor" -type f | wc -l) files)"
say "The package checks out"
