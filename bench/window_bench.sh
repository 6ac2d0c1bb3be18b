#!/usr/bin/env bash
# The window benchmark under a display of its own.
# Usage: bench/window_bench.sh [BUILD_DIR]   (BUILD_DIR: a build without sanitizers)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
exec "$root/tools/with-display.sh" "$build/bench/bench_window_frame_rate"
