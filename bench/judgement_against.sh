#!/usr/bin/env bash
# What the imports' judgement of the contours they read costs against an earlier commit
# (default ab5da5b, the last before contours were judged as the exchange files hold them):
# builds bench_contour_judgement here and, from the same source, at that commit in a worktree
# of its own beside the build, then runs it once; it prints each ratio of instructions against
# its goal. Needs valgrind (installed when missing).
# Usage: bench/judgement_against.sh [commit] [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
sartol_install_missing valgrind
commit="${1:-ab5da5b}"
build="$(realpath -m "${2:-build}")"
earlier="$build/earlier-$commit"

cmake --build "$build" --target bench_contour_judgement -j "$(nproc)" >/dev/null

if [ ! -d "$earlier/source" ]; then
  git worktree add --detach "$earlier/source" "$commit" >/dev/null
fi
# The benchmark is the same at both ends; only the program under it differs.
cp bench/bench_contour_judgement.cpp "$earlier/source/bench/"
cmake -S "$earlier/source" -B "$earlier/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$earlier/build" --target bench_contour_judgement -j "$(nproc)" >/dev/null

QT_QPA_PLATFORM=offscreen SARTOL_BENCH_BASE="$earlier/build/bin/bench_contour_judgement" \
  "$build/bin/bench_contour_judgement" --benchmark_counters_tabular=true
