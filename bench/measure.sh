#!/usr/bin/env bash
# Figures for the terminal backend, run by hand (not by CTest):
#   bench/measure.sh [path/to/curvecalc] [TERM]
# Runs curvecalc in a private tmux pane of 80 x 25 under script(1), which logs
# every byte the program writes and when, and prints:
#   - wake-ups and processor time of the idle program over 10 seconds each at
#     the menu bar, in a pull-down, in an entry field and at a message that
#     waits for a key (wake-ups: the process's voluntary context switches,
#     from /proc/<pid>/status of the very process this script started),
#   - bytes written for the first full paint and for one Down key in a pull-down,
#   - time from start to the painted menu bar,
#   - the time of a command-line run of a typical curve beside a run of
#     /bin/true, each started as a process (hyperfine when installed, else the
#     mean of 200 runs each by bench/time_runs.sh), in milliseconds.
# Needs tmux and script (util-linux); hyperfine (Debian package hyperfine) is
# asked for.
set -euo pipefail
if ! command -v hyperfine >/dev/null 2>&1; then
  echo "measure.sh: hyperfine not found (install it with 'apt-get install hyperfine');" \
    "the command-line times will be plain means of 200 runs, without their spread" >&2
fi
here=$(dirname "$(realpath "$0")")
binary=$(realpath "${1:-build/curvecalc}")
term=${2:-xterm-256color}
dir=$(mktemp -d /tmp/curvecalc-bench-XXXXXX)
socket=curvecalc-bench-$$
cleanup() {
  local path
  path=$(tmux -L "$socket" display-message -p '#{socket_path}' 2>/dev/null || true)
  tmux -L "$socket" kill-server 2>/dev/null || true
  [ -n "$path" ] && rm -f "$path"
  rm -rf "$dir"
}
trap cleanup EXIT
tm() { tmux -L "$socket" "$@"; }

# Waits (10 s at most) until row $1 of the pane matches the pattern $2.
wait_for() {
  for _ in $(seq 1 500); do
    tm capture-pane -p -t 0 | sed -n "$1p" | grep -qE -- "$2" && return 0
    sleep 0.02
  done
  echo "timed out waiting for '$2' on row $1" >&2
  exit 1
}
# Waits until the program has written nothing for half a second.
settle() {
  local last=-1 now
  while now=$(stat -c %s "$dir/out.log"); [ "$now" != "$last" ]; do
    last=$now
    sleep 0.5
  done
  echo "$now"
}

# The shell script(1) starts notes its own process id and becomes the program.
tm -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
  "TERM=$term script -q -f -t$dir/timing.log -c 'echo \$\$ > $dir/pid; exec \"$binary\"' $dir/out.log; sleep 600"
wait_for 1 "Horizontal"
painted=$(settle)
pid=$(cat "$dir/pid")
[ "$(readlink "/proc/$pid/exe")" = "$binary" ] || { echo "process $pid is not $binary" >&2; exit 1; }

# Time to the bar: the output chunks' delays up to the one holding the last item, "Exit".
offset=$(grep -a -b -o "xit" "$dir/out.log" | head -1 | cut -d: -f1)
header=$(head -c 200 "$dir/out.log" | grep -a -c "^Script started" || true)
[ "$header" -gt 0 ] && offset=$((offset - $(head -1 "$dir/out.log" | wc -c)))
start_ms=$(awk -v offset="$offset" '{ time += $1; bytes += $2; if (bytes > offset) { printf "%.1f", time * 1000; exit } }' "$dir/timing.log")

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status"; }
# Ten idle seconds where the program now waits: "<wake-ups> <processor %>".
idle() {
  local t0 s0 t1 s1
  t0=$(ticks); s0=$(switches)
  sleep 10
  t1=$(ticks); s1=$(switches)
  awk -v w=$((s1 - s0)) -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%d %.2f", w, t / hz / 10 * 100 }'
}

at_bar=$(idle)

tm send-keys -t 0 -H 1b 68  # Alt-H
wait_for 2 "┌|lqq"  # the line-drawing set shows as its letters in a capture
opened=$(settle)
tm send-keys -t 0 -H 1b 5b 42  # Down
down=$(settle)
in_pull_down=$(idle)

tm send-keys -t 0 -H 1b 5b 41 0d  # Up to Delta, Enter: the second menu
wait_for 4 "Degree of Curv"
tm send-keys -t 0 -H 0d  # Delta and Degree of Curve: the Delta Angle entry
wait_for 15 "Enter Delta Angle"
settle >/dev/null
in_entry=$(idle)

tm send-keys -t 0 -l "200"; tm send-keys -t 0 -H 0d 30 0d 30 0d  # too large: a message waits
wait_for 23 "cannot be greater"
settle >/dev/null
at_message=$(idle)

kill -TERM "$pid"
echo "TERM=$term"
printf 'idle 10 s (wake-ups = voluntary context switches; processor time):\n'
for state in "at the menu bar:$at_bar" "in a pull-down:$in_pull_down" "in an entry field:$in_entry" \
             "at a message wait:$at_message"; do
  set -- ${state#*:}
  printf '  %-20s %d wake-ups, %s %% of a core\n' "${state%%:*}" "$1" "$2"
done
echo "first full paint: ${painted} bytes (with the set-up sequences)"
echo "one Down key in the Horizontal pull-down: $((down - opened)) bytes"
echo "start to painted menu bar: ${start_ms} ms"

# A command-line run against starting the smallest program there is.
command_line=("$binary" horizontal --radius 1000 --delta 30 --pc 10+00)
if command -v hyperfine >/dev/null 2>&1; then
  # -N: no shell between; each command is a process started directly.
  hyperfine -N --warmup 20 --runs 300 --time-unit millisecond --export-markdown "$dir/command-line.md" \
    --style none "/bin/true" "${command_line[*]}" >/dev/null 2>&1
  cat "$dir/command-line.md"
else
  echo "/bin/true: $("$here/time_runs.sh" 200 /bin/true) a run (mean of 200)"
  echo "${command_line[*]}: $("$here/time_runs.sh" 200 "${command_line[@]}") a run (mean of 200)"
fi
