#!/usr/bin/env bash
# Measures starts of Lumora from outside under an X server: start to splash,
# start to main window drawn, resident memory 5 s after the start, CPU time
# in idle seconds.
#   DISPLAY=:131 tools/measure/measure-start.sh build/release/lumora
# Several programs are started in turn, round after round, so that they share
# the machine's load alike; with ROUNDS above 1 one warm-up round is run
# first and left out, and the medians close the report:
#   DISPLAY=:131 ROUNDS=7 IDLE_SECONDS=0 tools/measure/measure-start.sh \
#       build/release/tools/measure/lumora_minimal_window build/release/lumora
# Runs in a fresh folder with a Startup.dat naming a default configuration.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
rounds="${ROUNDS:-1}"
programs=()
for p in "$@"; do programs+=("$(realpath "$p")"); done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/startwatch" "$here/startwatch.c" -lX11
python3 "$here/start-folder.py" "$work"
cd "$work"
if [ "$rounds" -le 1 ]; then
  for p in "${programs[@]}"; do
    echo "== $p"
    "$work/startwatch" "$p" "${IDLE_SECONDS:-30}"
  done
  exit 0
fi
for round in $(seq 0 "$rounds"); do
  for i in "${!programs[@]}"; do
    out="$("$work/startwatch" "${programs[$i]}" "${IDLE_SECONDS:-0}")"
    echo "round $round $(basename "${programs[$i]}"): $(echo "$out" | tr '\n' ';')"
    [ "$round" -eq 0 ] && continue  # warm-up
    echo "$out" | awk -F': ' -v i="$i" '/main window drawn/ {print i, "window", $2+0}
                                      /resident memory/ {print i, "rss", $2+0}' >> "$work/figures"
  done
done
echo "medians of $rounds rounds:"
for i in "${!programs[@]}"; do
  for what in window rss; do
    median="$(awk -v i="$i" -v w="$what" '$1 == i && $2 == w {print $3}' "$work/figures" | sort -g |
              awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')"
    unit=$([ "$what" = window ] && echo "ms to main window drawn" || echo "MB resident at 5 s")
    echo "  $(basename "${programs[$i]}"): $median $unit"
  done
done
