#!/usr/bin/env bash
# Regenerate all of Memory Parade's textures and sounds, then check them.
# Needs Debian packages: python3-pil fonts-noto-color-emoji sox libsox-fmt-all
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PY="${PYTHON:-/usr/bin/python3}"
"$PY" "$HERE/make_art.py"
"$PY" "$HERE/make_half_size.py"
bash "$HERE/make_sound.sh"
"$PY" "$HERE/check_assets.py"
