#!/usr/bin/env bash
# Runs a test program in SHARDS processes at once, each with TAVIO_SHARD=I/SHARDS in its
# environment, and sums them up: the lines of their output that hold PIECE, the shards that
# failed, and the time. Each one's output is kept in build/shards/NAME/I.log.
#
#   tools/shards.sh NAME SHARDS PIECE PROGRAM [ARGUMENTS...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
name=$1 shards=$2 piece=$3
shift 3
logs=build/shards/$name
rm -rf "$logs"
mkdir -p "$logs"

stop_shards() {
  local running
  mapfile -t running < <(jobs -pr)
  ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
}
trap stop_shards EXIT

start=$SECONDS
pids=()
for ((shard = 0; shard < shards; ++shard)); do
  TAVIO_SHARD=$shard/$shards "$@" >"$logs/$shard.log" 2>&1 &
  pids+=($!)
done
failed=()
for ((shard = 0; shard < shards; ++shard)); do
  wait "${pids[shard]}" || failed+=("$logs/$shard.log")
done
trap - EXIT

count=$(cat "$logs"/*.log | grep -cF -- "$piece" || true)
echo "$name: $count times \"$piece\" in $((SECONDS - start)) s over $shards shards"
if ((${#failed[@]})); then
  echo "$name: failed in ${failed[*]}" >&2
  exit 1
fi
