#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz preset (clang's libFuzzer with ASan and UBSan) and runs each fuzzer for a
# bounded time, starting from a scratch copy of its committed corpus so that the run leaves the
# repository alone. Fails on any crash, sanitizer report, broken property or hang; the input
# that caused it is kept in build/fuzz/artifacts/.
#
#   scripts/fuzz.sh [SECONDS] [--keep]
#
# SECONDS is the time per fuzzer (55 by default). The fuzzers run side by side, so the stage
# takes that time once after the build; 55 s keeps the stage of four fuzzers within the time of
# three at 60 s, whose build was a few seconds shorter. --keep merges what the run found into
# fuzz/corpus/ (libFuzzer's -merge=1 takes only inputs that reach code the corpus does not yet
# reach), to be committed while the corpus stays a few hundred small files.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=55
keep=no
for arg in "$@"; do
    case "$arg" in
    --keep) keep=yes ;;
    *) seconds=$arg ;;
    esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

fuzzers=(karvel_fuzz_reader karvel_fuzz_writer karvel_fuzz_stock karvel_fuzz_find)
scratch=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

# The longest input worth making: the writer reads a double, a pattern choice and a separator
# choice; the reader takes long digit strings too.
max_len() {
    case "$1" in
    karvel_fuzz_writer) echo 10 ;;
    *) echo 4096 ;;
    esac
}

# Side by side, sharing the cores: the time per fuzzer stays as asked, the stage takes it once.
for fuzzer in "${fuzzers[@]}"; do
    cp -R "fuzz/corpus/$fuzzer" "$scratch/$fuzzer"
    echo "== $fuzzer for $seconds s"
    "build/fuzz/fuzz/$fuzzer" -max_len="$(max_len "$fuzzer")" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$fuzzer-" "$scratch/$fuzzer" \
        >"$scratch/$fuzzer.log" 2>&1 &
    pids+=($!)
done

failed=no
for i in "${!fuzzers[@]}"; do
    fuzzer=${fuzzers[$i]}
    if wait "${pids[$i]}"; then
        echo "== $fuzzer passed"
        grep -E '^(Done |stat::new_units_added|stat::peak_rss_mb)' "$scratch/$fuzzer.log"
    else
        tail -n 60 "$scratch/$fuzzer.log"
        echo "$fuzzer failed; rerun the kept input with:" \
            "build/fuzz/fuzz/$fuzzer $artifacts/$fuzzer-<name>" >&2
        failed=yes
    fi
done
pids=()
[ "$failed" = no ] || exit 1

if [ "$keep" = yes ]; then
    for fuzzer in "${fuzzers[@]}"; do
        "build/fuzz/fuzz/$fuzzer" -max_len="$(max_len "$fuzzer")" -merge=1 "fuzz/corpus/$fuzzer" \
            "$scratch/$fuzzer" 2>&1 | grep -E '^MERGE-OUTER: [0-9]+ new files'
    done
fi
echo "Fuzzers passed"
