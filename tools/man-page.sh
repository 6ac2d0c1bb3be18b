#!/usr/bin/env bash
# Makes the man page from the program's own help texts: the synopsis and options from
# `quirelle --help`, a subsection of COMMANDS from each command's --help, and the rest from
# desktop/quirelle.h2m; help2man puts them together.
#   tools/man-page.sh QUIRELLE EXTRA.h2m OUTPUT
set -euo pipefail
exe=$1
extra=$2
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
to_roff() { awk -f "$here/help-to-roff.awk" "$@"; }

"$exe" --help >"$work/help.txt"
# The commands as the general help lists them: "  NAME ARGS" with the summary on the next line.
commands=$(awk '/^Commands:/ { on = 1; next } on && /^  [a-z]/ && $1 != "help" { print $1 }' \
  "$work/help.txt")
[[ -n "$commands" ]] || { echo "No commands found in $exe --help" >&2; exit 1; }

{
  echo "[SYNOPSIS]"
  sed -n '/^Usage:/,/^$/p' "$work/help.txt" | to_roff
  echo "[=OPTIONS]"
  sed -n '/^Options:/,/^$/p' "$work/help.txt" | sed 1d | to_roff
  echo "[COMMANDS]"
  echo "Every command answers"
  echo ".B \\-\\-help"
  echo "with the text below;"
  echo ".B quirelle help"
  echo ".I COMMAND"
  echo "says the same."
  for command in $commands; do
    echo ".SS $command"
    awk -v name="$command" '$1 == name && /^  [a-z]/ { getline; sub(/^ +/, ""); print; exit }' \
      "$work/help.txt" | to_roff
    echo ".PP"
    "$exe" "$command" --help | to_roff -v command="$command"
  done
} >"$work/help.h2m"

help2man --no-info --section=1 --manual="User Commands" --include="$work/help.h2m" \
  --include="$extra" --output="$output" "$exe"
