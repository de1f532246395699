#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real window under a virtual X server, the
# parabola X*X drawn by key presses (the same keys as the keyboard test), the
# window cut out of the screen.
# Usage: docs/screenshot.sh BUILD_DIR   (needs xvfb-run, xdotool, ImageMagick)
set -euo pipefail
build=$(cd "$1" && pwd)
docs=$(cd "$(dirname "$0")" && pwd)
comune=$docs/../tests/app/xvfb_comune.sh

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$build/app/funzioni" "$docs/screenshot.png" "$comune" <<'GUIDA'
set -euo pipefail
funzioni=$1 uscita=$2
source "$3"
superficie=$(mktemp --suffix=.png)
trap 'rm -f "$superficie"' EXIT
# An Italian locale, so that the frame's labels show the decimal comma the
# window's red note speaks of (Qt reads the name; it need not be installed).
LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 avvia_programma "$funzioni" "$superficie"
disegna_parabola "$superficie"
sleep 0.5  # the drawn surface reaches the screen
# No window manager: the window stays at its normal bounds, without a frame.
import -window root -crop 1055x705+190+112 +repage "$uscita"
kill "$programma"
GUIDA
echo "scritto $docs/screenshot.png"
