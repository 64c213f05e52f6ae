#!/usr/bin/env bash
# Installs what is missing, builds Brenvalto and runs the whole test suite twice:
# in a normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# BRENVALTO_JOBS sets the parallel jobs of each build and each test run; half the
# cores by default, as the two builds, and then the two test runs, go side by side:
# given every core each, they took longer here, the compilers and the sanitizer's
# page faults contending for the memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${BRENVALTO_JOBS:-$(( ($(nproc) + 1) / 2 ))}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "BRENVALTO_JOBS must be a positive whole number, not '$jobs'" >&2
  exit 2
fi

# What the tests run: the program (normal build only: no test starts it), the two
# test programs, which bring the media generator, and the media. The benchmarks are
# left out.
bersagli=(brenvalto brenvalto_prove brenvalto_prove_regole media)
bersagli_asan=(brenvalto_prove brenvalto_prove_regole)

# Both builds are unity builds: a few large sources instead of a hundred small ones
# parse the same headers far fewer times; sixteen sources in each took a tenth less
# CPU than eight, and the two builds share the cores. Line tables only: enough for a
# sanitizer's or a debugger's stack, at less compile time than the full debug info. The test
# programs' own code is not optimised: optimising it cost a third of the normal
# build's compile time, and the tests' time goes to the program's code. The sanitizer
# build stays at -O0: at -O1 its tests ran a few seconds faster, but it took nearly
# twice the CPU to compile. It tests with the media the normal build generates.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBRENVALTO_WERROR=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DBRENVALTO_PROVE_OTTIMIZZAZIONE=-O0 \
  >/dev/null &
configura=$!
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DBRENVALTO_WERROR=ON -DBRENVALTO_SANITIZE=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DBRENVALTO_MEDIA_DIR="$PWD/build/bin" \
  >/dev/null
wait "$configura"

# Each header compiles on its own, with the normal build's defines and no precompiled
# header: the builds' precompiled headers and unity sources would hide a missing
# include. Checked beside everything else at the lowest priority, so that it takes
# the cores the builds and the tests leave.
intestazioni=build/intestazioni.log
nice -n 19 python3 scripts/intestazioni.py build -j "$jobs" >"$intestazioni" 2>&1 &
controllo=$!

# The two builds compile side by side, at one priority: held back, the sanitizer
# build finished a quarter of a minute after the normal one, its tests after that.
# The normal tests then run at a lower priority, so that what is left of the sanitizer
# build goes first and they fill the cores it leaves; the sanitizer tests start once
# both builds are done (they read the media the normal build makes), beside the last
# normal ones. Each part's output is shown once all are done, in this order.
registro=build-asan/compilazione.log
cmake --build build-asan -j "$jobs" --target "${bersagli_asan[@]}" >"$registro" 2>&1 &
compilazione=$!
esito=0
cmake --build build -j "$jobs" --target "${bersagli[@]}" || esito=$?
prove_normali=build/prove.log
prove_asan=build-asan/prove.log
rm -f "$prove_normali" "$prove_asan"
if [ "$esito" -eq 0 ]; then
  (cd build && nice -n 15 ctest --output-on-failure -j "$jobs") >"$prove_normali" 2>&1 &
  prove=$!
fi
compilato=0
wait "$compilazione" || compilato=$?
esito_asan=0
if [ "$esito" -eq 0 ] && [ "$compilato" -eq 0 ]; then
  (cd build-asan && ctest --output-on-failure -j "$jobs") >"$prove_asan" 2>&1 || esito_asan=$?
fi
if [ "$esito" -eq 0 ]; then wait "$prove" || esito=$?; fi
esito_intestazioni=0
wait "$controllo" || esito_intestazioni=$?
[ ! -f "$prove_normali" ] || cat "$prove_normali"
cat "$registro"
[ ! -f "$prove_asan" ] || cat "$prove_asan"
cat "$intestazioni"
[ "$esito" -eq 0 ] || exit "$esito"
[ "$compilato" -eq 0 ] || exit "$compilato"
[ "$esito_asan" -eq 0 ] || exit "$esito_asan"
exit "$esito_intestazioni"
