# Sourced by the end-to-end test scripts: a scratch folder, the processes a test
# starts (add their pids to `pids`) stopped at exit, failures, bounded waits.

# Skips the test (CTest status 77) unless every tool is installed.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# A script may add what it knows about the failure by defining describe_failure.
fail() {
    echo "FAIL: $*"
    declare -F describe_failure >/dev/null && describe_failure
    exit 1
}

# Polls a condition every 50 ms for at most 20 s: a busy machine starts slowly.
wait_for() {
    local what=$1; shift
    for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done
    fail "timed out waiting for $what"
}
