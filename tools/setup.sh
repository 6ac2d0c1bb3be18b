#!/usr/bin/env bash
# Shared set-up for ./run and ./test: installs the missing Debian packages of packages.txt,
# then configures and builds one build tree. Usage: tools/setup.sh BUILD_DIR [cmake options...]
# Everything it prints goes to stderr, so the program's own output stays clean.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$1
shift

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done <"$root/packages.txt"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  ((EUID == 0)) || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq >&2
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Cached compilations are shared between checkouts in other folders (CI clones anew).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# QUIRELLE_WERROR=ON (as CI sets it) makes every warning an error.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIRELLE_WERROR="${QUIRELLE_WERROR:-OFF}" "$@" >&2
cmake --build "$build_dir" -j"$(nproc)" >&2
