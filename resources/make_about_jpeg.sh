#!/usr/bin/env bash
# Draws the About picture again into resources/about.jpg (needs g++ and libjpeg's headers).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="$(mktemp -d)/make_about_jpeg"
g++ -std=c++20 -O2 -Wall -Wextra -o "$tool" "$here/make_about_jpeg.cpp" -ljpeg
"$tool" "$here/about.jpg"
rm -rf "$(dirname "$tool")"
