#!/usr/bin/env bash
# Sets up, builds the optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
exec build/release/tollamir2 "$@"
