# What the benchmark scripts share; sourced, not run.

# Stops the benchmark with status 2 when one of the programs it runs is missing.
require_programs() {
  local program
  for program in "$@"; do
    [[ -x $program ]] || command -v "$program" >/dev/null || {
      echo "missing $program (build quirelle and the bench targets; packages.txt names the rest)" >&2
      exit 2
    }
  done
}

# Stops the benchmark with status 2 when the build has no demo cover.
require_demo() {
  [[ -f $1/books/demo.qe ]] ||
    { echo "missing $1/books/demo.qe (build the demo target)" >&2; exit 2; }
}

# The real ImageMagick: a 'convert' earlier on PATH may be a wrapper around it.
real_imagemagick() {
  local magick=${IMAGEMAGICK_CONVERT:-/usr/bin/convert}
  [[ -x $magick ]] || magick=$(command -v convert)
  echo "$magick"
}

# A scratch folder, removed when the script ends, in the variable work.
make_work_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}
