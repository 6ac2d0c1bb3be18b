# Turns one of the program's help texts into man page text (roff) for help2man's include file:
# "Usage:" lines become synopsis lines, "  TERM   description" lines tagged paragraphs (their
# deeper-indented lines continue the description), lines at the margin plain paragraphs.
#   awk -f help-to-roff.awk [-v command=NAME] HELP.txt

# The text as roff reads it: backslashes escaped, the dashes of options as minus signs.
function roff(s,    n, i, w, out) {
  gsub(/\\/, "\\e", s)
  n = split(s, w, " ")
  out = ""
  for (i = 1; i <= n; i++) {
    if (w[i] ~ /^[[(|]*-/ || w[i] ~ /\|-/) gsub(/-/, "\\-", w[i])
    out = out (i > 1 ? " " : "") w[i]
  }
  return out
}

# A tagged paragraph's tag, the option names in it bold.
function tag(s,    n, i, w, out) {
  n = split(roff(s), w, " ")
  out = ""
  for (i = 1; i <= n; i++) {
    if (w[i] ~ /^\\-/ && match(w[i], /^[^,]+/))
      w[i] = "\\fB" substr(w[i], 1, RLENGTH) "\\fR" substr(w[i], RLENGTH + 1)
    out = out (i > 1 ? " " : "") w[i]
  }
  return out
}

# A line of text; one that starts with a control character is taken as text all the same.
function put(s) {
  if (s ~ /^[.']/) s = "\\&" s
  print s
}

# A form of the command line: the program and command bold, its arguments plain. A note after
# the form (three blanks or more) is left out.
function synopsis(s,    name) {
  sub(/^ +/, "", s)
  sub(/   .*/, "", s)
  name = command == "" ? "quirelle" : "quirelle " command
  if (substr(s, 1, length(name)) == name) s = substr(s, length(name) + 1)
  sub(/^ +/, "", s)
  print ".B " name
  if (s != "") put(roff(s))
}

BEGIN { state = "start" }

{ sub(/\r$/, "") }

# The descriptions' column: where the first line that continues one starts.
column == 0 && previous ~ /^  [^ ]/ && match($0, /^     +/) { column = RLENGTH }
{ previous = $0 }

/^Usage: / {
  if (state != "start") print ".PP"
  synopsis(substr($0, 8))
  state = "usage"
  next
}

state == "usage" && /^        *quirelle / {
  print ".br"
  synopsis($0)
  next
}

/^$/ {
  if (state == "text" || state == "item" || state == "usage") state = "gap"
  next
}

/^  [^ ]/ {
  s = substr($0, 3)
  desc = ""
  if (match(s, /   */)) {
    desc = substr(s, RSTART + RLENGTH)
    s = substr(s, 1, RSTART - 1)
  } else if (column > 0 && substr($0, column, 1) == " " && substr($0, column + 1, 1) != " ") {
    # A tag as wide as its column leaves one blank before the description.
    desc = substr($0, column + 1)
    s = substr($0, 3, column - 3)
  }
  print ".TP"
  put(tag(s))
  if (desc != "") put(roff(desc))
  state = "item"
  next
}

/^   / {
  s = $0
  sub(/^ +/, "", s)
  if (state == "gap" || state == "usage") print ".PP"
  if (state != "item") state = "text"
  put(roff(s))
  next
}

{
  if (state != "text" && state != "start") print ".PP"
  state = "text"
  put(roff($0))
}
