#!/usr/bin/env bash
# Installs what is missing, builds Brenvalto and starts it. Arguments go to the
# program (for instance: --disk examples/dischetto).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brenvalto media
# A copy of the example pupil disk to try the guided path on; results go there.
[ -d build/dischetto-esempio ] || cp -r examples/dischetto build/dischetto-esempio
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting on a virtual display (Xvfb)." >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/brenvalto "$@"
fi
exec build/bin/brenvalto "$@"
