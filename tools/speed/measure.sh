#!/usr/bin/env bash
# Every speed measurement: a bare window and the game under Xvfb at 540x960, the welcome offer, a round's end with the
# goals dialog paying out the day's tasks and a still table at 1080x1920 as well, then the benchmarks.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
# The benchmarks come with the tests.
cmake --preset release -DSPADES_TESTS=ON >/dev/null
cmake --build --preset release --target spades-bare-window spades-speed spades-bench >&2

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The first bare window warms the disk cache for both. The screen is large enough for the tall window.
xvfb-run -a -s '-screen 0 1280x2048x24' bash -c '
    build/spades-bare-window >/dev/null
    LAUNCHED=$(date +%s%N) build/spades-bare-window
    LAUNCHED=$(date +%s%N) build/spades-speed --size 540x960 --data-dir "$0/small"
    echo size 1080x1920
    LAUNCHED=$(date +%s%N) SPEED_PICTURES=1 build/spades-speed --size 1080x1920 --data-dir "$0/large"' "$data"
build/spades-bench "$@"
