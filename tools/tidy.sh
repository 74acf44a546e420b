#!/usr/bin/env bash
# Runs clang-tidy over the lint preset's batches of sources: the system headers, which take most of
# the time, are then read once a batch instead of once a file. Arguments name the targets to check:
# `engine` for tavio_engine, `engine_tests`, `fuzz_zip_replay`, `content_bench`. Without them it
# checks every target but the benchmarks, each of which would be a batch of its own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The longest first, so that none is left to run alone at the end: those with the most sources,
# counting the framework of a test program or a benchmark as 16 more.
by_length() {
  local batch weight
  while read -r batch; do
    weight=$(grep -c '^#include' "$batch")
    [[ $batch =~ _(tests|bench)\.dir/ ]] && weight=$((weight + 16))
    echo "$weight $batch"
  done | sort -rn | cut -d' ' -f2-
}

if (($#)); then
  batches="/(tavio_)?($(IFS='|' && echo "$*"))\.dir/Unity/" skipped='^$'
else
  batches='/Unity/' skipped='/bench/'
fi
grep -oP '"file": "\K[^"]*' build/lint/compile_commands.json |
  grep -E "$batches" | grep -Ev "$skipped" | by_length |
  xargs -r -P "$(nproc)" -n 1 clang-tidy-19 -p build/lint --quiet 2>&1 |
  { grep -Ev '^[0-9]+ warnings? generated' || true; }
