#!/usr/bin/env bash
# Runs clang-tidy over the lint preset's batches of sources: the system headers, which take most of
# the time, are then read once a batch instead of once a file. The batches are those of every
# target, the tests, benchmarks and fuzz targets among them. Arguments name the targets to check:
# `engine` for tavio_engine, `engine_tests`, `fuzz_zip_replay`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

targets=$(IFS='|' && echo "${*:-[^/]*}")
grep -oP '"file": "\K[^"]*' build/lint/compile_commands.json |
  grep -E "/(tavio_)?($targets)\.dir/Unity/" |
  xargs -r -P "$(nproc)" -n 1 clang-tidy-19 -p build/lint --quiet 2>&1 |
  { grep -Ev '^[0-9]+ warnings? generated' || true; }
