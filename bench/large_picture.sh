#!/usr/bin/env bash
# A picture far larger than any the program makes, put into a book folder by hand: the demo
# cover's main1.jpg replaced by an 11585 x 11585 photograph-like JPEG, then a 64 x 64 render.
# Prints the render's time and peak memory (the texture is decoded reduced and averaged down to
# the largest texture side, so neither grows with the picture's size).
# Usage: bench/large_picture.sh [BUILD_DIR] [SIDE]   (BUILD_DIR: a build without sanitizers)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=$(cd "${1:-build}" && pwd)
side=${2:-11585}
quirelle=$build/quirelle
maker=$build/bench/bench_resize_make_photo
require_programs "$quirelle" "$maker" /usr/bin/time
require_demo "$build"

make_work_folder
mkdir -p "$work/home/books"
cp "$build/books/demo.qe" "$work/home/books/"
cp -r "$build/books/demo" "$work/home/books/"
"$maker" "$work/home/books/demo/main1.jpg" "$side" "$side"
ls -l "$work/home/books/demo/main1.jpg" | awk '{ printf "main1.jpg: %d bytes\n", $5 }'
# The first run seeds the program folder and is not counted.
"$quirelle" --home "$work/home" render "$work/home/books/demo.qe" -o "$work/warm.png" \
  --size 64x64 >/dev/null 2>&1
for run in 1 2 3; do
  /usr/bin/time -f "run $run: %e s, peak %M KB" "$quirelle" --home "$work/home" render \
    "$work/home/books/demo.qe" -o "$work/out.png" --size 64x64 2>&1 >/dev/null |
    grep '^run'
done
