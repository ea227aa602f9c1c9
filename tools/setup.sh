#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. On anything but Debian 12 it can only list them.
set -euo pipefail

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")
# npm fetches the icon set. Many machines have one from elsewhere, with which Debian's would conflict.
command -v npm >/dev/null || packages+=(npm)

if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && exit 0
    echo "This is not Debian 12. Install your system's equivalents of these packages, then try again:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
