#!/usr/bin/env bash
# The libFuzzer targets (fuzz preset: clang, ASan + UBSan).
#   scripts/fuzz.sh TARGET SECONDS   fuzz one target for that long, e.g. scripts/fuzz.sh content 300
#   scripts/fuzz.sh --check          what ./test runs: every committed corpus file once, then a
#                                    short seeded run of each target
#   scripts/fuzz.sh --build          only builds the targets
# Targets: prefs_codec, content, replay. New inputs found while fuzzing go to build/fuzz/corpus/TARGET
# (never into the committed fuzz/corpus/TARGET); crashes go to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(prefs_codec content replay)
check_runs=2000

build() {
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${BB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# fuzz TARGET ARGS... : runs the target with its dictionary, writing anything new or crashing
# under build/fuzz.
fuzz() {
  local target=$1
  shift
  local sized=()
  # Mutations start from whole content files, not from their first few hundred bytes.
  [ "$target" = content ] && sized=(-max_len=16384 -len_control=0)
  mkdir -p "build/fuzz/corpus/$target" build/fuzz/artifacts
  "build/fuzz/fuzz/fuzz_$target" -dict="fuzz/$target.dict" -timeout=10 "${sized[@]}" \
    -artifact_prefix="build/fuzz/artifacts/$target-" "$@"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# quietly TARGET ARGS... : fuzz, showing the whole log only if it fails.
quietly() {
  local log="build/fuzz/$1.log"
  if ! fuzz "$@" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz_$1 failed (log: $log)" >&2
    return 1
  fi
}

if [ "${1:-}" = "--build" ]; then
  build
  exit 0
fi
# check TARGET: what --check does for one target, said in one go when it is done.
check() {
  local target=$1 replayed
  quietly "$target" fuzz/corpus/"$target"/*
  replayed=$(grep -c '^Executed' "build/fuzz/$target.log")
  # A fresh folder first: libFuzzer adds what it finds to the first corpus folder it is given.
  rm -rf "build/fuzz/check-$target"
  mkdir -p "build/fuzz/check-$target"
  quietly "$target" -runs="$check_runs" -seed=1 "build/fuzz/check-$target" "fuzz/corpus/$target"
  echo "== fuzz $target: $replayed committed corpus files replayed, then $check_runs seeded runs: $(tail -n 1 "build/fuzz/$target.log")"
}

if [ "${1:-}" = "--check" ]; then
  build
  # Each target runs on one core: the three are checked side by side.
  pids=()
  for target in "${targets[@]}"; do
    check "$target" &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  exit $failed
fi

if [ $# -ne 2 ] || [[ ! " ${targets[*]} " =~ " $1 " ]] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh {$(IFS='|'; echo "${targets[*]}")} SECONDS | scripts/fuzz.sh --check" >&2
  exit 2
fi
build
fuzz "$1" -max_total_time="$2" -print_final_stats=1 "build/fuzz/corpus/$1" "fuzz/corpus/$1"
