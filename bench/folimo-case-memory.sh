#!/usr/bin/env bash
# Peak memory and time of folimo-case over each 64 MiB corpus, every mode.
#   bench/folimo-case-memory.sh [FOLIMO_CASE] [CORPORA_DIR]
set -euo pipefail
tool=${1:-build/release/tools/folimo-case}
corpora=${2:-bench/corpora}
printf '%-8s %-9s %10s %8s\n' corpus mode "peak KiB" seconds
for corpus in ascii mixed; do
  for mode in upper lower invert sentence title suggest; do
    stats=$( { /usr/bin/time -f '%M %e' "$tool" "$mode" <"$corpora/$corpus.txt" >/dev/null; } 2>&1 )
    printf '%-8s %-9s %10s %8s\n' "$corpus" "$mode" $stats
  done
done
