#!/usr/bin/env bash
# Shared set-up for ./run and ./test: installs the missing Debian packages of packages.txt,
# then configures and builds one build tree. Usage: tools/setup.sh BUILD_DIR [cmake options...]
# Everything it prints goes to stderr, so the program's own output stays clean.
#   QUIRELLE_TARGETS="a b"  builds only these targets (default: everything)
#   QUIRELLE_QUIET=1        keeps the build's output in BUILD_DIR/build.log unless it fails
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
targets=()
for target in ${QUIRELLE_TARGETS:-}; do targets+=(--target "$target"); done

build() {
  # QUIRELLE_WERROR=ON (as CI sets it) makes every warning an error.
  cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIRELLE_WERROR="${QUIRELLE_WERROR:-OFF}" "$@" &&
    cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
}

if [[ "${QUIRELLE_QUIET:-}" == 1 ]]; then
  mkdir -p "$build_dir"
  if ! build "$@" >"$build_dir/build.log" 2>&1; then
    cat "$build_dir/build.log" >&2
    echo "The build failed; its output is above and in $build_dir/build.log" >&2
    exit 1
  fi
else
  build "$@" >&2
fi
