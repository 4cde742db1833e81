#!/usr/bin/env bash
# Sets everything up, builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (no benchmarks) and runs them; ctest's summary closes the output. Any report
# fails its test: undefined behaviour aborts instead of going on. Leaks inside the system's
# libraries (Qt, fontconfig) are suppressed by scripts/lsan-suppressions.txt, never ours.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

Sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# A failed allocation returns null as it would without the sanitizer: tests make one on purpose.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

# The test programs run while building too (to list their tests), so the options come first.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$Sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
