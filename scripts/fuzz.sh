#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target of fuzz/ for SECONDS each (default 600;
# CI runs a smoke of 5). Every target starts from the real files (its seeds) and from what earlier
# runs learnt (build/fuzz/corpus/NAME). An input that crashes a loader, breaks a promise of
# fuzz/FuzzCheck.h, hangs (no answer within 60 seconds on the clock) or takes more than 1 GiB
# stops that target. A slow input — more than 2 seconds of the process's own processor time,
# which a loaded machine cannot make a quick input take — is reported apart and the run goes on.
# Each is kept in build/fuzz/findings/NAME/ (until the next run) and the command that replays it
# is printed.
#   scripts/fuzz.sh [SECONDS] [NAME...]   NAME: only these targets (fuzz_NAME)
#   FUZZ_JOBS=N                           targets run side by side (default: one per core, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "Usage: scripts/fuzz.sh [SECONDS] [NAME...]" >&2
  exit 2
fi
cores=$(nproc)
jobs=${FUZZ_JOBS:-$cores}
((jobs > 8)) && jobs=8
((jobs < 1)) && jobs=1

scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$((cores < 8 ? cores : 8))" >/dev/null

out=build/fuzz
hang_seconds=60
mapfile -t targets <"$out/fuzz/fuzzers.txt"
if (($# > 0)); then
  wanted=" $* "
  chosen=()
  for line in "${targets[@]}"; do
    read -r name _ <<<"$line"
    [[ $wanted == *" $name "* ]] && chosen+=("$line")
  done
  targets=("${chosen[@]}")
fi
if ((${#targets[@]} == 0)); then
  echo "No fuzz target of that name; the targets are listed in $out/fuzz/fuzzers.txt." >&2
  exit 2
fi

run_one() {
  local name=$1 program=$2 seeds=$3
  local corpus=$out/corpus/$name findings=$out/findings/$name
  rm -rf "$findings"  # the findings of the last run only
  mkdir -p "$corpus" "$findings"
  # -timeout: the time on the clock after which an input is taken for a hang, far beyond what load
  # alone can stretch a quick one to (slow inputs are caught by processor time, FuzzCheck.h);
  # -rss_limit_mb / -malloc_limit_mb: memory has a bound.
  FUZZ_SLOW_DIR=$findings ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$program" -max_total_time="$seconds" -timeout="$hang_seconds" -rss_limit_mb=1024 -malloc_limit_mb=1024 \
    -dict=fuzz/json.dict -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$seeds" \
    >"$out/$name.log" 2>&1
}

echo "Fuzzing: ${#targets[@]} target(s), ${seconds} s each, $jobs at a time."
declare -A pids=()
failed=()
finish() {  # reports the target of pid $1, which ended with status $2
  local pid=$1 status=$2 name=${pids[$1]}
  unset "pids[$pid]"
  local runs program
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$' || echo '?')
  program=$(grep "^$name " "$out/fuzz/fuzzers.txt" | cut -d' ' -f2)
  local slow=("$out/findings/$name"/slow-*)
  [[ -e ${slow[0]} ]] || slow=()
  if ((status == 0 && ${#slow[@]} == 0)); then
    echo "  $name: no finding in $runs inputs"
  elif ((status == 0)); then
    failed+=("$name")
    echo "  $name: SLOW INPUT — ${#slow[@]} input(s) took more than 2 s of processor time, in $runs inputs:"
    grep -m 5 'fuzz slow input' "$out/$name.log" | sed 's/^/      /'
    for input in "${slow[@]}"; do echo "      replay: $program $input"; done
  else
    failed+=("$name")
    if grep -q 'ERROR: libFuzzer: timeout' "$out/$name.log"; then
      echo "  $name: HANG — an input had no answer within $hang_seconds s — from $out/$name.log:"
    else
      echo "  $name: FINDING (exit $status) — from $out/$name.log:"
    fi
    # From the first line that names the fault (a broken check, a sanitizer's report, libFuzzer's
    # timeout or memory limit), then the input that caused it.
    awk '/fuzz check failed|ERROR: |runtime error/ && !shown { shown = 1 } shown && n++ < 20' "$out/$name.log" |
      sed 's/^/      /'
    grep -E '^(SUMMARY|Base64|artifact_prefix)' "$out/$name.log" | sed 's/^/      /' || true
    for input in "$out/findings/$name"/*; do
      [[ -e $input ]] && echo "      replay: $program $input"
    done
  fi
}
for line in "${targets[@]}"; do
  read -r name program seeds <<<"$line"
  while ((${#pids[@]} >= jobs)); do
    status=0
    wait -n -p done_pid "${!pids[@]}" || status=$?
    finish "$done_pid" "$status"
  done
  run_one "$name" "$program" "$seeds" &
  pids[$!]=$name
done
for pid in "${!pids[@]}"; do
  status=0
  wait "$pid" || status=$?
  finish "$pid" "$status"
done

if ((${#failed[@]} > 0)); then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing: every target ran ${seconds} s without a finding."
