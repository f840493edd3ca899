#!/usr/bin/env bash
# Checks every source against .clang-format, then builds and runs every
# test three times: in a plain optimised build (which
# also builds and briefly runs the benchmarks, and is installed into a
# staging folder to check what a packager gets), under AddressSanitizer and
# UndefinedBehaviorSanitizer, failing on any report, and built with clang
# (benchmarks too), whose compile commands clang-tidy checks every source by.
# Between the last two, runs the decode thread's tests under
# ThreadSanitizer, failing on any report. Ends by running each fuzz target
# for FUZZ_SECONDS (30 by default), failing on any crash. Warnings are
# errors here, and only here.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# One format over every source of ours, as .clang-format describes it; a
# misformatted file fails the run before anything is built. Hand-laid
# tables stand between `// clang-format off` and `on`; the generated zone
# outline rows (*.inc) are left out.
find app bench core fuzz platform render resources tests tools -name node_modules -prune \
  -o -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"
build/release/bench/lumora_bench --benchmark_min_time=0.05

# The install a packager makes: the program, its icon, its desktop entry
# (checked against the freedesktop rules) and its licence.
stage=build/release/stage
rm -rf "$stage"
cmake --install build/release --prefix "$stage"
for f in bin/lumora share/icons/hicolor/32x32/apps/lumora.png \
         share/applications/lumora.desktop share/doc/lumora/LICENSE; do
  [ -f "$stage/$f" ] || { echo "install: $f missing" >&2; exit 1; }
done
desktop-file-validate "$stage/share/applications/lumora.desktop"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_WERROR=ON -DLUMORA_SANITIZE=ON -DLUMORA_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# The decode thread under ThreadSanitizer, failing on any report. Only the
# tests that run that thread: Qt is not built with ThreadSanitizer, which
# cannot see how Qt synchronises its own threads and would report them
# wrongly. These tests need no suppressions.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_WERROR=ON -DLUMORA_TSAN=ON -DLUMORA_BENCHMARKS=OFF
cmake --build build/tsan -j "$jobs" --target test_render
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  build/tsan/tests/test_render --gtest_filter='StoredPictureDecoder.*'

# A second compiler: the program and every suite built again with clang,
# optimised as a packager builds it.
CXX=clang++ cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_WERROR=ON -DLUMORA_BENCHMARKS=ON
cmake --build build/clang -j "$jobs"
ctest --test-dir build/clang --output-on-failure -j "$jobs"

# The fuzz build, configured first: clang-tidy reads the harnesses by it.
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_WERROR=ON -DLUMORA_FUZZ=ON -DLUMORA_BENCHMARKS=OFF

# Static analysis: clang-tidy over every source of ours, with the checks and
# the reasons in .clang-tidy; any finding fails the run. It reads the clang
# builds' compile commands, not the g++ build's, whose warning flags clang
# does not know: the fuzz harnesses by the fuzz build's, the rest (the
# benchmarks among them) by the clang build's.
run-clang-tidy -p build/clang -j "$jobs" -quiet "$PWD/(app|bench|core|platform|render|resources|tests|tools)/"
run-clang-tidy -p build/fuzz -j "$jobs" -quiet "$PWD/fuzz/"

# Fuzzing: each reader of outside input under libFuzzer, from its committed
# seeds and what earlier runs here found. A crash stops the run, and leaves
# the input that caused it in build/fuzz/crash-*.
cmake --build build/fuzz -j "$jobs" --target fuzz_config_file fuzz_startup_file
for target in config_file startup_file; do
  mkdir -p "build/fuzz/corpus/$target"
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "build/fuzz/corpus/$target" "fuzz/corpus/$target"
done
