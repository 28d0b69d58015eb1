#!/usr/bin/env bash
# Installs the packages of packages.txt that serve the given purposes and are missing.
# Usage: install-packages.sh PURPOSE...
set -euo pipefail

missing=()
while read -r purpose package check; do
  if [[ -n $purpose && " $* " == *" $purpose "* ]] && ! bash -c "$check" &>/dev/null </dev/null; then
    missing+=("$package")
  fi
done <"$(dirname "$0")/packages.txt"
((${#missing[@]})) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
((EUID == 0)) || apt=(sudo "${apt[@]}")

echo "Installing: ${missing[*]}"
if ! { command -v apt-get >/dev/null && "${apt[@]}" update &&
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; }; then
  echo "Could not install them. On Debian, run as root: apt-get install ${missing[*]}" >&2
  echo "On another system, install the packages that correspond to these." >&2
  exit 1
fi
