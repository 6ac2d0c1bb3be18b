#!/usr/bin/env bash
# Times the texture preparation path against vips and ImageMagick on the same photograph-like
# 4000 x 3000 JPEG, each made into a 1024 x 1024 JPEG at quality 100 with Lanczos3, one whole
# process per run. Prints the median wall time and the peak memory of each, and the ratios.
# Usage: bench/resize_compare.sh [BUILD_DIR] [RUNS]   (BUILD_DIR: a build without sanitizers)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${1:-build}
runs=${2:-7}
ours=$build/bench/bench_resize_lanczos
maker=$build/bench/bench_resize_make_photo
require_programs "$ours" "$maker" /usr/bin/time vips
magick=$(real_imagemagick)

make_work_folder
width=4000
height=3000
"$maker" "$work/photo.jpg" "$width" "$height"
sx=$(awk -v w="$width" 'BEGIN { printf "%.10f", 1024 / w }')
sy=$(awk -v h="$height" 'BEGIN { printf "%.10f", 1024 / h }')

names=(ours vips magick)
declare -A command=(
  [ours]="$ours $work/photo.jpg $work/ours.jpg"
  [vips]="vips resize $work/photo.jpg $work/vips.jpg[Q=100] $sx --vscale $sy --kernel lanczos3"
  [magick]="$magick $work/photo.jpg -filter Lanczos -resize 1024x1024! -quality 100 $work/magick.jpg"
)
declare -A times rss
for ((run = 0; run < runs; ++run)); do
  for name in "${names[@]}"; do  # interleaved, so all three share the machine's mood
    start=$EPOCHREALTIME
    # shellcheck disable=SC2086
    /usr/bin/time -f "%M" -o "$work/rss" ${command[$name]} >/dev/null 2>&1
    end=$EPOCHREALTIME
    times[$name]+="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') "
    kb=$(<"$work/rss")
    ((kb > ${rss[$name]:-0})) && rss[$name]=$kb
  done
done

for name in "${names[@]}"; do
  size=$(vipsheader -f width "$work/$name.jpg")x$(vipsheader -f height "$work/$name.jpg")
  [[ $size == 1024x1024 ]] || { echo "$name made $size, not 1024x1024" >&2; exit 1; }
done

median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A med
echo "runs: $runs, source ${width}x${height} ($(stat -c %s "$work/photo.jpg") bytes), $(nproc) cores"
for name in "${names[@]}"; do
  med[$name]=$(median "${times[$name]}")
  printf '%-7s median %6.3f s   peak %6.1f MB   runs: %s\n' "$name" "${med[$name]}" \
    "$(awk -v k="${rss[$name]}" 'BEGIN { print k / 1024 }')" "${times[$name]}"
done
awk -v o="${med[ours]}" -v v="${med[vips]}" -v m="${med[magick]}" -v r="${rss[ours]}" 'BEGIN {
  printf "ours / vips   = %.2f (goal <= 1.0)  %s\n", o / v, (o <= v ? "met" : "missed")
  printf "ours / magick = %.2f (goal <= 0.5)  %s\n", o / m, (o <= 0.5 * m ? "met" : "missed")
  printf "ours peak     = %.1f MB (goal <= 150) %s\n", r / 1024, (r <= 150 * 1024 ? "met" : "missed")
}'
