#!/usr/bin/env bash
# Measures a start of Lumora from outside under an X server: start to splash,
# start to main window drawn, resident memory, CPU time in 30 idle seconds.
#   DISPLAY=:131 tools/measure/measure-start.sh build/release/lumora
# Runs in a fresh folder with a Startup.dat naming a default configuration.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/startwatch" "$here/startwatch.c" -lX11
python3 - "$work" <<'PY'
import struct, sys
records = [struct.pack('<d', 0.0), struct.pack('<f', 5.0), struct.pack('<h', 0), struct.pack('<h', 0)]
records += [struct.pack('<h', 0)] * 6
records += [struct.pack('<f', 0.0), struct.pack('<f', 0.0), struct.pack('<f', 1.0), struct.pack('<h', -1)]
name = b'Cleveland, Ohio'
records += [struct.pack('<H', len(name)) + name, struct.pack('<d', 41.598), struct.pack('<f', -81.697)]
records += [struct.pack('<h', 0)] * 4
data = b''.join(r.ljust(48, b'\0') for r in records)
open(sys.argv[1] + '/default.lmf', 'wb').write(data)
open(sys.argv[1] + '/Startup.dat', 'wb').write(b'"' + (sys.argv[1] + '/default.lmf').encode() + b'"\r\n')
PY
cd "$work"
"$work/startwatch" "$program" "${IDLE_SECONDS:-30}"
