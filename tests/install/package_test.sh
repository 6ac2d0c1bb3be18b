#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` makes it in the build folder: its fields and dependencies,
# the same files as an install, and, unpacked into a throw-away root, a program that runs and
# renders the demo from the share folder beside it.
#   package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/installed_copy.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The package and cpack's staging folder go to the scratch folder, not the build folder.
(cd "$build" && "$cpack" -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$tmp/cpack.log")"
debs=("$tmp"/package/*.deb)
[[ ${#debs[@]} == 1 && -f "${debs[0]}" ]] || fail "cpack made no single .deb: $(cat "$tmp/cpack.log")"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == quirelle ]] || fail "Package: $(field Package)"
[[ "$(field Section)" == graphics ]] || fail "Section: $(field Section)"
[[ "$(field Version)" =~ ^[0-9] ]] || fail "Version: $(field Version)"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
depends=$(field Depends)
# The package names alone, one a line ("libc6 (>= 2.34), a | b" gives libc6, a).
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# Found by dpkg-shlibdeps from what the executable links, and what it loads without linking.
for package in libc6 libstdc++6 libwxgtk-gl3.2-1 libpng16-16 libturbojpeg0 libpango-1.0-0 \
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0 fonts-liberation2; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

dpkg -x "$deb" "$tmp/root"
check_layout "$tmp/root/usr"
[[ "$("$tmp/root/usr/bin/quirelle" --version)" == "$("$build/quirelle" --version)" ]] ||
  fail "the packaged executable is not the built one"
run_installed_copy "$tmp/root/usr/bin/quirelle" "$tmp/home"
echo "package: all checks passed"
