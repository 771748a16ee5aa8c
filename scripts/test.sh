#!/usr/bin/env bash
# Sets up, builds with the sanitizers and runs every test; arguments go to
# ctest (e.g. -R returning_player). TOLLAMIR_JOBS sets the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=${TOLLAMIR_JOBS:-$(nproc 2>/dev/null || echo 2)}
cd build/test
ctest -j "$jobs" --output-on-failure --timeout 300 "$@"
