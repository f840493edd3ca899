#!/usr/bin/env bash
# Builds Lumora and starts it from the folder you call it in, where it keeps
# its start-up file.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$src" -B "$src/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$src/build/release" -j "$(nproc)" --target lumora
exec "$src/build/release/lumora"
