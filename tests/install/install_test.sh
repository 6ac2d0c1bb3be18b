#!/usr/bin/env bash
# An install to a fresh prefix, as a user or a packager makes it: every file where the desktop
# looks for it and valid by the desktop's own checkers, an executable without debug information,
# and an installed copy that sets up an empty home and renders the demo from it.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/installed_copy.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A blank in the prefix catches a path that is split or quoted wrongly on the way.
prefix="$tmp/a prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
  fail "cmake --install failed: $(cat "$tmp/install.log")"

check_layout "$prefix"

# The executable is the one built, only without its debug information.
[[ "$("$prefix/bin/quirelle" --version)" == "$("$build/quirelle" --version)" ]] ||
  fail "the installed executable is not the built one"
installed_size=$(stat -c %s "$prefix/bin/quirelle")
built_size=$(stat -c %s "$build/quirelle")
((installed_size < built_size)) || fail "bin/quirelle is not smaller than the built executable"

# The man page holds every command and every option of the help texts.
man_page="$tmp/quirelle.1"
zcat "$prefix/share/man/man1/quirelle.1.gz" >"$man_page"
commands=$(awk '/^Commands:/ { on = 1; next } on && /^  [a-z]/ && $1 != "help" { print $1 }' \
  <("$build/quirelle" --help))
for command in $commands; do
  grep -qx ".SS $command" "$man_page" || fail "the man page has no section for $command"
  for option in $("$build/quirelle" "$command" --help | grep -o '^  --[a-z0-9-]*'); do
    grep -qF "\\fB${option//-/\\-}\\fR" "$man_page" ||
      fail "the man page has no $option of $command"
  done
done

run_installed_copy "$prefix/bin/quirelle" "$tmp/home"
echo "install: all checks passed"
