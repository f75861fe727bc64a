#!/usr/bin/env bash
# Boots one Wine prefix for the whole test run; each suite works on its own copy of it.
set -euo pipefail
template="$1"
rm -rf "$template"
mkdir -p "$(dirname "$template")"
export WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb-run -a sh -c 'wineboot -i >/dev/null 2>&1; wineserver -w'
test -f "$template/system.reg"
