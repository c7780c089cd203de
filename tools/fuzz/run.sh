#!/bin/sh
# Fuzzes the loaders of the stored files, starting from the files of a game that has been played for a while.
# Usage: tools/fuzz/run.sh DATA_FOLDER [libFuzzer options, such as -max_total_time=180 -fork=3]
set -eu
[ -d "${1:-}" ] || { sed -n '2,3s/^# //p' "$0" >&2; exit 2; }
data=$(realpath "$1")
shift
cd "$(dirname "$0")/../.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

corpus=build-fuzz/corpus
mkdir -p $corpus
for file in "$data"/*.json "$data"/*.xml assets/Data/local_spades_config.*; do
    name=$(basename "$file" | sed 's/^local_spades_config.*/spades_config.json/')
    { echo "$name"; cat "$file"; } >"$corpus/$name"
done
printf 'commit.list\n+prefs.json\n-RoundInfo.json\n' >$corpus/commit.list
exec build-fuzz/spades-fuzz -dict=tools/fuzz/values.dict -artifact_prefix=build-fuzz/ -timeout=10 "$@" $corpus
