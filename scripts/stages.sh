# Times the stages of a run (sourced by ./test): `bb_stage NAME COMMAND...` runs the command and
# records when it started, its wall time and the CPU time (user + system) of everything it
# started; `bb_stage_report` prints the table. Stages may run side by side (a background
# subshell's stages are recorded too), so the table says when each began. Wall time depends on
# what else the machine is doing; CPU time hardly does, so it is the figure to compare between
# runs and machines.

bb_now_us() {
  local now=${EPOCHREALTIME/[.,]/}
  bb_now=$((10#$now))
}
bb_now_us
bb_run_start=$bb_now
# One line a stage, appended by whichever shell ran it: name, start, wall, user, system.
bb_stage_file=$(mktemp)

# The CPU time, in clock ticks, of every child of this (sub)shell ($BASHPID) that has been
# waited for: user and system, fields 16 and 17 of /proc/PID/stat (read by the shell itself:
# a command substitution would count its own children).
bb_children_ticks() {
  local stat fields
  read -r stat </proc/$BASHPID/stat
  read -r -a fields <<<"${stat##*) }"
  bb_ticks_user=${fields[13]}
  bb_ticks_sys=${fields[14]}
}

# In a subshell of its own, whose only children are the stage's: the shell that runs stages side
# by side gathers the side stages' times too, as it reaps them.
bb_stage() {
  (
    name=$1
    shift
    rc=0
    bb_now_us
    start=$bb_now
    bb_children_ticks
    user0=$bb_ticks_user
    sys0=$bb_ticks_sys
    "$@" || rc=$?
    bb_now_us
    bb_children_ticks
    printf '%s\t%d\t%d\t%d\t%d\n' "$name" $(((start - bb_run_start) / 10000)) \
      $(((bb_now - start) / 10000)) $((bb_ticks_user - user0)) $((bb_ticks_sys - sys0)) \
      >>"$bb_stage_file"
    exit $rc
  )
}

# Seconds with two decimals from hundredths.
bb_hundredths() {
  printf '%d.%02d' $(($1 / 100)) $(($1 % 100))
}

# Ticks are hundredths on Linux (USER_HZ is 100 for every program).
bb_stage_report() {
  local name from wall u s user=0 sys=0
  [ -s "$bb_stage_file" ] || { rm -f "$bb_stage_file"; return 0; }
  bb_now_us
  echo
  printf '%-22s %9s %10s %10s %10s %10s\n' stage "from s" "wall s" "user s" "sys s" "CPU s"
  while IFS=$'\t' read -r name from wall u s; do
    printf '%-22s %9s %10s %10s %10s %10s\n' "$name" "$(bb_hundredths "$from")" \
      "$(bb_hundredths "$wall")" "$(bb_hundredths "$u")" "$(bb_hundredths "$s")" \
      "$(bb_hundredths $((u + s)))"
    user=$((user + u))
    sys=$((sys + s))
  done < <(sort -t$'\t' -k2,2n "$bb_stage_file")
  printf '%-22s %9s %10s %10s %10s %10s\n' total "" "$(bb_hundredths $(((bb_now - bb_run_start) / 10000)))" \
    "$(bb_hundredths $user)" "$(bb_hundredths $sys)" "$(bb_hundredths $((user + sys)))"
  rm -f "$bb_stage_file"
}
