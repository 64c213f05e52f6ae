#!/usr/bin/env bash
# Installs what is missing, builds Brenvalto and runs the whole test suite twice:
# in a normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# BRENVALTO_JOBS caps the parallel jobs (compiles and tests); all cores by default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${BRENVALTO_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "BRENVALTO_JOBS must be a positive whole number, not '$jobs'" >&2
  exit 2
fi

# What the tests run: the program, the two test programs and the media (the
# generator comes with the screens' test program). The benchmarks are left out.
bersagli=(brenvalto brenvalto_prove brenvalto_prove_regole media)

# Line tables only: enough for a sanitizer's or a debugger's stack, at less compile
# time than the full debug info. The sanitizer build stays at -O0: at -O1 its tests
# ran a few seconds faster, but it took nearly twice the CPU to compile.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBRENVALTO_WERROR=ON >/dev/null
# The sanitizer build tests with the media the normal build generated.
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DBRENVALTO_WERROR=ON -DBRENVALTO_SANITIZE=ON \
  -DBRENVALTO_MEDIA_DIR="$PWD/build/bin" >/dev/null

cmake --build build -j "$jobs" --target "${bersagli[@]}"

# The sanitizer build compiles while the normal build's tests run, which mostly wait
# on one another's last few processes; its output is shown once they are done.
registro=build-asan/compilazione.log
cmake --build build-asan -j "$jobs" --target "${bersagli[@]}" >"$registro" 2>&1 &
compilazione=$!
esito=0
(cd build && ctest --output-on-failure -j "$jobs") || esito=$?
compilato=0
wait "$compilazione" || compilato=$?
cat "$registro"
[ "$esito" -eq 0 ] || exit "$esito"
[ "$compilato" -eq 0 ] || exit "$compilato"

(cd build-asan && ctest --output-on-failure -j "$jobs")
