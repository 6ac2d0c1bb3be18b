#!/usr/bin/env bash
# Times 20 covers drawn by one `render --out-dir` run against 20 separate `render` runs, in a
# program folder of its own holding 20 copies of the demo cover. Prints the median wall time of
# each way, their ratio (goal: at most 0.4), and checks that both ways wrote the same bytes.
# Usage: bench/render_many.sh [BUILD_DIR] [RUNS] [FORMAT] [-- RENDER OPTIONS...]
#   BUILD_DIR: a build without sanitizers (default build); RUNS: default 3; FORMAT: png (default),
#   jpg or bmp; RENDER OPTIONS apply to every picture, e.g. --hq 8
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${1:-build}
runs=${2:-3}
format=${3:-png}
shift $(($# < 3 ? $# : 3))
[[ ${1:-} == -- ]] && shift
options=("$@")
quirelle=$build/quirelle
require_programs "$quirelle"
require_demo "$build"

make_work_folder
home=$work/home
"$quirelle" --home "$home" info "$build/books/demo.qe" >/dev/null 2>&1 || true
[[ -d $home/books/demo ]] || cp -r "$build/books/demo" "$home/books/"
covers=()
for n in $(seq -w 1 20); do
  cp "$build/books/demo.qe" "$home/books/c$n.qe"
  covers+=("$home/books/c$n.qe")
done

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# Wall time and processor time (user + system, all threads) of a command, in seconds.
TIMEFORMAT='%R %U %S'
measure() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'; }
separate_wall=() separate_cpu=() together_wall=() together_cpu=()
for ((run = 0; run < runs; ++run)); do
  rm -rf "$work/one" "$work/many"
  mkdir -p "$work/one"
  read -r wall cpu < <(measure bash -c '
    quirelle=$1 home=$2 out=$3 format=$4; shift 4
    options=() covers=()
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    for cover in "$@"; do
      "$quirelle" --home "$home" render "$cover" -o "$out/$(basename "$cover" .qe).$format" \
        "${options[@]}" || exit 1
    done' _ "$quirelle" "$home" "$work/one" "$format" "${options[@]}" -- "${covers[@]}")
  separate_wall+=("$wall") separate_cpu+=("$cpu")
  read -r wall cpu < <(measure "$quirelle" --home "$home" render "${covers[@]}" \
    --out-dir "$work/many" --format "$format" "${options[@]}")
  together_wall+=("$wall") together_cpu+=("$cpu")
  diff -r "$work/one" "$work/many" >/dev/null || {
    echo "the two ways wrote different pictures" >&2
    exit 1
  }
done
m() { printf '%s\n' "$@" | median; }
sw=$(m "${separate_wall[@]}") sc=$(m "${separate_cpu[@]}")
tw=$(m "${together_wall[@]}") tc=$(m "${together_cpu[@]}")
echo "$format, render options: ${options[*]:-(none)}; 20 copies of the demo cover; median of $runs runs"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-20s %8s %8s\n' "" "wall s" "cpu s"
printf '%-20s %8.2f %8.2f\n' "20 separate runs" "$sw" "$sc"
printf '%-20s %8.2f %8.2f\n' "one --out-dir run" "$tw" "$tc"
awk -v a="$tw" -v b="$sw" -v c="$tc" -v d="$sc" \
  'BEGIN { printf "%-20s %8.2f %8.2f   (goal: at most 0.40)\n", "ratio", a / b, c / d }'
