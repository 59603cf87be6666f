# Times the stages of a run (sourced by ./test): `bb_stage NAME COMMAND...` runs the command and
# records its wall time and the CPU time (user + system) of everything it started;
# `bb_stage_report` prints the table. Wall time depends on what else the machine is doing; CPU
# time hardly does, so it is the figure to compare between runs and machines.

bb_stage_names=()
bb_stage_walls=()
bb_stage_users=()
bb_stage_syss=()
bb_now_us() {
  local now=${EPOCHREALTIME/[.,]/}
  bb_now=$((10#$now))
}
bb_now_us
bb_run_start=$bb_now

# The CPU time, in clock ticks, of every child of this shell that has been waited for: user and
# system, fields 16 and 17 of /proc/PID/stat (read by the shell itself: a subshell would count
# its own children).
bb_children_ticks() {
  local stat fields
  read -r stat </proc/$$/stat
  read -r -a fields <<<"${stat##*) }"
  bb_ticks_user=${fields[13]}
  bb_ticks_sys=${fields[14]}
}

bb_stage() {
  local name=$1
  shift
  local start user0 sys0 rc=0
  bb_now_us
  start=$bb_now
  bb_children_ticks
  user0=$bb_ticks_user
  sys0=$bb_ticks_sys
  "$@" || rc=$?
  bb_now_us
  bb_children_ticks
  bb_stage_names+=("$name")
  bb_stage_walls+=($(((bb_now - start) / 10000)))
  bb_stage_users+=($((bb_ticks_user - user0)))
  bb_stage_syss+=($((bb_ticks_sys - sys0)))
  return $rc
}

# Seconds with two decimals from hundredths.
bb_hundredths() {
  printf '%d.%02d' $(($1 / 100)) $(($1 % 100))
}

# Ticks are hundredths on Linux (USER_HZ is 100 for every program).
bb_stage_report() {
  local i user=0 sys=0
  [ ${#bb_stage_names[@]} -eq 0 ] && return 0
  bb_now_us
  echo
  printf '%-22s %10s %10s %10s %10s\n' stage "wall s" "user s" "sys s" "CPU s"
  for i in "${!bb_stage_names[@]}"; do
    printf '%-22s %10s %10s %10s %10s\n' "${bb_stage_names[$i]}" \
      "$(bb_hundredths "${bb_stage_walls[$i]}")" "$(bb_hundredths "${bb_stage_users[$i]}")" \
      "$(bb_hundredths "${bb_stage_syss[$i]}")" \
      "$(bb_hundredths $((bb_stage_users[i] + bb_stage_syss[i])))"
    user=$((user + bb_stage_users[i]))
    sys=$((sys + bb_stage_syss[i]))
  done
  printf '%-22s %10s %10s %10s %10s\n' total "$(bb_hundredths $(((bb_now - bb_run_start) / 10000)))" "$(bb_hundredths $user)" \
    "$(bb_hundredths $sys)" "$(bb_hundredths $((user + sys)))"
}
