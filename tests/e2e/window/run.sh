#!/usr/bin/env bash
# Runs the window suite: run.sh DRIVER.exe [ARGUMENTS...]
# The driver runs under Wine in its build folder's prefix, on a private virtual display. The
# prefix's server is stopped before (so the desktop opens on this display) and after the run.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd -P)
if [ -z "${VORN_E2E_ON_DISPLAY:-}" ]; then
  VORN_E2E_ON_DISPLAY=1 exec "$root/scripts/with-xvfb" "${BASH_SOURCE[0]}" "$@"
fi

"$root/scripts/wine-stop" "$1"
"$root/scripts/wine-run" "$@"
status=$?
"$root/scripts/wine-stop" "$1"
exit "$status"
