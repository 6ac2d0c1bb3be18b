# Checks shared by the install and package tests (sourced).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The width and height of a PNG file, from its header.
png_size() {
  local bytes
  bytes=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$((bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]))x$((bytes[4] << 24 | bytes[5] << 16 | bytes[6] << 8 | bytes[7]))"
}

# The files an install lays out under prefix, each checked as its users check it.
check_layout() {
  local prefix=$1 share=$1/share file size
  for file in bin/quirelle share/quirelle/quirelle.cfg share/quirelle/book.kgl \
    share/quirelle/books/demo.qe share/quirelle/books/demo/main1.jpg \
    share/doc/quirelle/manual.html share/applications/quirelle.desktop \
    share/mime/packages/quirelle.xml share/icons/hicolor/scalable/apps/quirelle.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-quirelle-cover.svg \
    share/metainfo/org.quirelle.Quirelle.metainfo.xml share/man/man1/quirelle.1.gz; do
    [[ -f "$prefix/$file" ]] || fail "$file is not installed"
  done
  for file in ScreenShots export; do
    [[ -d "$share/quirelle/$file" ]] || fail "share/quirelle/$file is not installed"
  done
  if readelf -S "$prefix/bin/quirelle" | grep -q '\.debug_info'; then
    fail "bin/quirelle holds debug information"
  fi

  desktop-file-validate "$share/applications/quirelle.desktop" || fail "desktop entry not valid"
  grep -qx 'Exec=quirelle %f' "$share/applications/quirelle.desktop" ||
    fail "the desktop entry does not start quirelle with the file"
  appstreamcli validate --no-net "$share/metainfo/org.quirelle.Quirelle.metainfo.xml" >&2 ||
    fail "AppStream file not valid"

  # The file type as the desktop's own tool compiles it: *.qe is a Quirelle cover.
  mkdir -p "$tmp/mime/packages"
  cp "$share/mime/packages/quirelle.xml" "$tmp/mime/packages/"
  update-mime-database "$tmp/mime" 2>"$tmp/mime.err" ||
    fail "update-mime-database refused quirelle.xml: $(cat "$tmp/mime.err")"
  grep -q ':application/x-quirelle-cover:\*\.qe$' "$tmp/mime/globs2" ||
    fail "*.qe is not a Quirelle cover: $(cat "$tmp/mime/globs2")"

  for size in 16 22 24 32 48 64 128 256; do
    for file in "$share/icons/hicolor/${size}x${size}/apps/quirelle.png" \
      "$share/icons/hicolor/${size}x${size}/mimetypes/application-x-quirelle-cover.png"; do
      [[ -f "$file" ]] || fail "no ${size}x${size} icon ${file##*/}"
      [[ "$(png_size "$file")" == "${size}x${size}" ]] ||
        fail "the ${size}x${size} icon ${file##*/} is $(png_size "$file")"
    done
  done

  zcat "$share/man/man1/quirelle.1.gz" | grep -q '^\.SH COMMANDS' || fail "the man page has no commands"
}

# An installed copy run by a user with an empty home, no program folder named: it sets up
# ~/.local/share/quirelle from the installed share folder and renders the demo from there.
run_installed_copy() {
  local exe=$1 home=$2 folder=$2/.local/share/quirelle
  mkdir -p "$home"
  (
    cd "$home"
    unset QUIRELLE_HOME XDG_DATA_HOME
    export HOME="$home"
    "$exe" render "$folder/books/demo.qe" -o demo.png 2>"$home/first.err" ||
      fail "the first render failed: $(cat "$home/first.err")"
    grep -q "was set up as a program folder" "$home/first.err" ||
      fail "the first run did not say it set up the program folder: $(cat "$home/first.err")"
    "$exe" render "$folder/books/demo.qe" -o again.png --size 64x48 2>"$home/second.err" ||
      fail "the second render failed: $(cat "$home/second.err")"
    [[ ! -s "$home/second.err" ]] || fail "the second run said: $(cat "$home/second.err")"
  ) || exit 1
  [[ "$(png_size "$home/demo.png")" == 1024x768 ]] ||
    fail "the demo picture is $(png_size "$home/demo.png")"
  [[ "$(png_size "$home/again.png")" == 64x48 ]] || fail "the second picture is wrong"
  for file in quirelle.cfg book.kgl books/demo/main1.jpg log.txt; do
    [[ -f "$folder/$file" ]] || fail "the program folder has no $file"
  done
  # Nothing went beside the executable.
  [[ ! -e "$(dirname "$exe")/log.txt" ]] || fail "log.txt was written beside the executable"
}
