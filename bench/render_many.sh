#!/usr/bin/env bash
# Times 20 covers drawn by one `render --out-dir` run against 20 separate `render` runs, in a
# program folder of its own holding 20 copies of the demo cover. Prints the median wall time of
# each way, their ratio (goal: at most 0.4), and checks that both ways wrote the same bytes.
# Usage: bench/render_many.sh [BUILD_DIR] [RUNS] [-- RENDER OPTIONS...]
#   (BUILD_DIR: a build without sanitizers; RENDER OPTIONS apply to every picture, e.g. --hq 8)
set -euo pipefail

build=${1:-build}
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
[[ ${1:-} == -- ]] && shift
options=("$@")
quirelle=$build/quirelle
[[ -x $quirelle && -f $build/books/demo.qe ]] || { echo "missing $quirelle or its demo" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
"$quirelle" --home "$home" info "$build/books/demo.qe" >/dev/null 2>&1 || true
[[ -d $home/books/demo ]] || cp -r "$build/books/demo" "$home/books/"
covers=()
for n in $(seq -w 1 20); do
  cp "$build/books/demo.qe" "$home/books/c$n.qe"
  covers+=("$home/books/c$n.qe")
done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
separate=()
together=()
for ((run = 0; run < runs; ++run)); do
  rm -rf "$work/one" "$work/many"
  mkdir -p "$work/one"
  start=$EPOCHREALTIME
  for cover in "${covers[@]}"; do
    "$quirelle" --home "$home" render "$cover" -o "$work/one/$(basename "$cover" .qe).png" \
      "${options[@]}"
  done
  separate+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')")
  start=$EPOCHREALTIME
  "$quirelle" --home "$home" render "${covers[@]}" --out-dir "$work/many" "${options[@]}" \
    2>/dev/null
  together+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')")
  diff -r "$work/one" "$work/many" >/dev/null || { echo "the two ways wrote different pictures" >&2; exit 1; }
done
one=$(printf '%s\n' "${separate[@]}" | median)
many=$(printf '%s\n' "${together[@]}" | median)
echo "render options: ${options[*]:-(none)}; 20 covers of $(basename "$build")/books/demo.qe, $runs runs, median"
printf '20 separate runs   %8.2f s\n' "$one"
printf 'one --out-dir run  %8.2f s\n' "$many"
awk -v a="$many" -v b="$one" 'BEGIN { printf "ratio              %8.2f (goal: at most 0.40)\n", a / b }'
