#!/usr/bin/env bash
# Runs a command under an X display of its own (Xvfb, 1920 x 1080), as the window tests and
# benchmarks need. The search for a free display number starts at a random point, so runs
# started at the same moment rarely race for one number.
set -euo pipefail
exec xvfb-run -a -n $((200 + RANDOM % 2000)) -s "-screen 0 1920x1080x24" "$@"
