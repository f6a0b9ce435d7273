#!/usr/bin/env bash
# Runs the engine fuzzer for a bounded time from the seed inputs; what it
# finds on the way goes to a scratch folder, not into the repository.
set -eu
fuzzer=$1 seeds=$2 seconds=${3:-30}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$scratch/" "$scratch" "$seeds"
