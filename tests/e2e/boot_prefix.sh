#!/usr/bin/env bash
# Boots one Wine prefix for the whole test run; each suite works on its own copy of it.
set -euo pipefail
template="$1"
rm -rf "$template"
mkdir -p "$(dirname "$template")"
export WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb-run -a sh -c 'wineboot -i >/dev/null 2>&1; wineserver -w'
test -f "$template/system.reg"
# Wine's own Tahoma (Debian's fonts-wine) is not found by Debian's Wine unless it sits in the
# prefix's Fonts folder; without it the dialogs get a wider substitute.
cp /usr/share/wine/fonts/tahoma*.ttf "$template/drive_c/windows/Fonts/"
