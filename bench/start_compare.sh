#!/usr/bin/env bash
# Whole processes, as a user's script would start them, against the usual shell alternatives:
#   render: `quirelle render` of the demo cover at 1024 x 768 (PNG) against an ImageMagick
#           mock-up of the same size: the cover and spine pictures distorted with
#           -distort Perspective and laid on the background picture (goal: at most 0.5 x).
#   new:    `quirelle new` with a photograph-like 4000 x 3000 cover and --hq-resize against
#           `vips resize` of that picture alone to the texture's size (goal: at most 1.0 x).
# Runs interleaved; prints every run, the medians and the ratios.
# Usage: bench/start_compare.sh [BUILD_DIR] [RUNS]   (BUILD_DIR: a build without sanitizers)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
quirelle=$build/quirelle
maker=$build/bench/bench_resize_make_photo
require_programs "$quirelle" "$maker" /usr/bin/time vips
require_demo "$build"
magick=$(real_imagemagick)

make_work_folder
demo=$build/books/demo
"$maker" "$work/photo.jpg" 4000 3000
# A program folder of its own for `new`, filled by a first run that is not timed.
mkdir "$work/home"
"$quirelle" --home "$work/home" new "$work/warm.qe" --cover "$work/photo.jpg" --hq-resize \
  >/dev/null 2>&1
side=$(vipsheader -f width "$work/home/books/warm/main1.jpg")x$(vipsheader -f height "$work/home/books/warm/main1.jpg")
sx=$(awk -v s="${side%x*}" 'BEGIN { printf "%.10f", s / 4000 }')
sy=$(awk -v s="${side#*x}" 'BEGIN { printf "%.10f", s / 3000 }')

# The book seen from the front left: the spine's strip on the left, the cover turned away.
front="0,0 430,120  511,0 720,170  511,511 720,640  0,511 430,660"
spine="0,0 430,120  511,0 430,660  511,63 370,630  0,63 370,100"
mockup="$magick $demo/main3.jpg -resize 1024x768! -define distort:viewport=1024x768+0+0
  ( $demo/main1.jpg -alpha set -virtual-pixel transparent -define distort:viewport=1024x768+0+0
    -distort Perspective $(tr -s ' ' ',' <<<"$front") ) -composite
  ( $demo/main2.jpg -alpha set -virtual-pixel transparent -define distort:viewport=1024x768+0+0
    -distort Perspective $(tr -s ' ' ',' <<<"$spine") ) -composite
  -alpha off $work/mockup.png"

names=(render mockup new vips)
declare -A command=(
  [render]="$quirelle --home $build render $build/books/demo.qe -o $work/render.png --size 1024x768"
  [mockup]="$mockup"
  [new]="$quirelle --home $work/home new $work/timed.qe --cover $work/photo.jpg --hq-resize --force"
  [vips]="vips resize $work/photo.jpg $work/vips.jpg[Q=100] $sx --vscale $sy --kernel lanczos3"
)
declare -A times cpu rss
for ((run = 0; run < runs; ++run)); do
  for name in "${names[@]}"; do  # interleaved, so all share the machine's mood
    start=$EPOCHREALTIME
    # shellcheck disable=SC2086
    /usr/bin/time -f "%M %U %S" -o "$work/rss" ${command[$name]} >/dev/null 2>"$work/err" ||
      { echo "$name failed:" >&2; cat "$work/err" >&2; exit 1; }
    end=$EPOCHREALTIME
    times[$name]+="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') "
    read -r kb user system < <(tail -n 1 "$work/rss")
    cpu[$name]+="$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }') "
    ((kb > ${rss[$name]:-0})) && rss[$name]=$kb
  done
done

for pair in render.png:1024x768 mockup.png:1024x768 vips.jpg:$side home/books/timed/main1.jpg:$side; do
  file=${pair%%:*}
  size=$(vipsheader -f width "$work/$file")x$(vipsheader -f height "$work/$file")
  [[ $size == "${pair#*:}" ]] || { echo "$file is $size, not ${pair#*:}" >&2; exit 1; }
done

median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A med mcpu
echo "runs: $runs, cover 4000x3000 -> texture $side, $(nproc) cores"
for name in "${names[@]}"; do
  med[$name]=$(median "${times[$name]}")
  mcpu[$name]=$(median "${cpu[$name]}")
  printf '%-7s median %6.3f s (processor %5.2f s)   peak %6.1f MB   runs: %s\n' "$name" \
    "${med[$name]}" "${mcpu[$name]}" "$(awk -v k="${rss[$name]}" 'BEGIN { print k / 1024 }')" \
    "${times[$name]}"
done
# Wall time is what the goals name; processor time shows the same on a machine shared with others.
awk -v r="${med[render]}" -v m="${med[mockup]}" -v n="${med[new]}" -v v="${med[vips]}" \
  -v rc="${mcpu[render]}" -v mc="${mcpu[mockup]}" -v nc="${mcpu[new]}" -v vc="${mcpu[vips]}" 'BEGIN {
  printf "render / mockup = %.2f (goal <= 0.5)  %s   processor time %.2f\n", r / m,
    (r <= 0.5 * m ? "met" : "missed"), rc / mc
  printf "new / vips      = %.2f (goal <= 1.0)  %s   processor time %.2f\n", n / v,
    (n <= v ? "met" : "missed"), nc / vc
}'
if [[ -n ${KEEP_PICTURES:-} ]]; then cp "$work/render.png" "$work/mockup.png" "$KEEP_PICTURES/"; fi
