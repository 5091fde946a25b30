#!/usr/bin/env bash
# Figures for the terminal backend, run by hand (not by CTest):
#   bench/measure.sh [path/to/curvecalc] [TERM]
# Runs curvecalc in a private tmux pane of 80 x 25 under script(1), which logs
# every byte the program writes and when, and prints:
#   - processor time of the idle program at the menu bar over 10 seconds,
#   - bytes written for the first full paint and for one Down key in a pull-down,
#   - time from start to the painted menu bar.
# Needs tmux and script (util-linux).
set -euo pipefail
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

tm -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
  "TERM=$term script -q -f -t$dir/timing.log -c '$binary' $dir/out.log; sleep 600"
wait_for 1 "Horizontal"
painted=$(settle)
name=$(basename "$binary" | cut -c1-15)
pid=$(pgrep -n -x "$name")

# Time to the bar: the output chunks' delays up to the one holding the last item, "Exit".
offset=$(grep -a -b -o "xit" "$dir/out.log" | head -1 | cut -d: -f1)
header=$(head -c 200 "$dir/out.log" | grep -a -c "^Script started" || true)
[ "$header" -gt 0 ] && offset=$((offset - $(head -1 "$dir/out.log" | wc -c)))
start_ms=$(awk -v offset="$offset" '{ time += $1; bytes += $2; if (bytes > offset) { printf "%.1f", time * 1000; exit } }' "$dir/timing.log")

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
idle=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.2f", t / hz / 10 * 100 }')

tm send-keys -t 0 -H 1b 68  # Alt-H
wait_for 2 "┌|lqq"  # the line-drawing set shows as its letters in a capture
opened=$(settle)
tm send-keys -t 0 -H 1b 5b 42  # Down
down=$(settle)

tm send-keys -t 0 -H 1b 4f 52  # F3
echo "TERM=$term"
echo "idle processor time at the menu bar: ${idle} % of a core over 10 s"
echo "first full paint: ${painted} bytes (with the set-up sequences)"
echo "one Down key in the Horizontal pull-down: $((down - opened)) bytes"
echo "start to painted menu bar: ${start_ms} ms"
