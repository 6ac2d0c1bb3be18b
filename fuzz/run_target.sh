#!/bin/sh
# Runs one fuzz target over its seeds for a bounded number of inputs, as CTest does:
#   run_target.sh FUZZ_PROGRAM SEEDS_DIR RUN_DIR [more seed folders]
# RUN_DIR/corpus takes the inputs this run found (the seeds stay as made); a crash, leak, hang or
# excessive allocation fails the run and leaves its input in RUN_DIR.
set -eu
program=$1 seeds=$2 run=$3
shift 3
rm -rf "$run/corpus"
mkdir -p "$run/corpus"
# libFuzzer writes what it finds into the first folder named: the run's own.
exec "$program" -runs=20000 -rss_limit_mb=2048 -timeout=10 -max_total_time=120 \
  -print_final_stats=1 -artifact_prefix="$run/" "$run/corpus" "$seeds" "$@"
