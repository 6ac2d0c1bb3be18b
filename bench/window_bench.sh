#!/usr/bin/env bash
# The window benchmark under a display of its own.
# Usage: bench/window_bench.sh [BUILD_DIR]   (BUILD_DIR: a build without sanitizers)
set -euo pipefail
build=${1:-build}
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/bench_window_frame_rate"
