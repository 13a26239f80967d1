#!/usr/bin/env bash
# Builds the benchmark in Release and runs it; arguments go to selvano-bench (--scale, --runs, --only).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVANO_BENCH=ON > /dev/null
cmake --build build/bench --target selvano-bench -j2
exec build/bench/bench/selvano-bench "$@"
