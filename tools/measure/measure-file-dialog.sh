#!/usr/bin/env bash
# Resident memory of Lumora over many File > Open, Escape cycles, driven as a
# user drives them (xdotool) under an X server with a window manager:
#   DISPLAY=:93 tools/measure/measure-file-dialog.sh build/release/lumora 150 300 600
# Prints the resident memory after the first cycle (which loads the dialog's
# code and icons) and after each count of cycles given, with the growth per
# cycle since the first. Runs in a fresh start folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
shift
counts=("${@:-150}")
work="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
python3 "$here/start-folder.py" "$work"
cd "$work"
"$program" >"$work/log" 2>&1 &
pid=$!
main=
for _ in $(seq 100); do
  main="$(xdotool search --all --pid "$pid" --onlyvisible --name '^Lumora \(' 2>/dev/null | head -1 || true)"
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "no main window" >&2; exit 1; }
sleep 1

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
cycle() {
  xdotool windowactivate --sync "$main" key alt+f key o 2>/dev/null || true
  local dialog=
  while [ -z "$dialog" ]; do
    dialog="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Open$' 2>/dev/null | head -1 || true)"
  done
  xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null || true
  while xdotool search --all --onlyvisible --pid "$pid" --name '^Open$' >/dev/null 2>&1; do sleep 0.02; done
}

echo "start: $(rss_kb) kB"
cycle
sleep 0.5
first="$(rss_kb)"
echo "after 1 cycle: $first kB"
done_cycles=1
for n in "${counts[@]}"; do
  while [ "$done_cycles" -lt "$n" ]; do cycle; done_cycles=$((done_cycles + 1)); done
  sleep 0.5
  now="$(rss_kb)"
  echo "after $n cycles: $now kB ($(awk -v a="$now" -v b="$first" -v n="$n" \
    'BEGIN {printf "%.1f", (a - b) / (n - 1)}') kB per cycle since the first)"
done
