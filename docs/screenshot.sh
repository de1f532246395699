#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real window under a virtual X server, the
# parabola X*X drawn by key presses, the window cut out of the screen.
# Usage: docs/screenshot.sh BUILD_DIR   (needs xvfb-run, xdotool, ImageMagick)
set -euo pipefail
build=$(cd "$1" && pwd)
docs=$(cd "$(dirname "$0")" && pwd)

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$build/app/funzioni" "$docs/screenshot.png" <<'GUIDA'
set -euo pipefail
funzioni=$1 uscita=$2
# An Italian locale, so that the frame's labels show the decimal comma the
# window's red note speaks of (Qt reads the name; it need not be installed).
LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb "$funzioni" &
programma=$!
finestra=$(timeout 30 xdotool search --sync --name 'Grafici di funzioni' | head -n 1)
xdotool windowfocus --sync "$finestra"
sleep 0.5
xdotool type --delay 30 'X*X'
xdotool key alt+i Tab Tab Tab
xdotool type --delay 30 '2'
xdotool key Tab
xdotool type --delay 30 -- '-2'
xdotool key Tab
xdotool type --delay 30 '4'
xdotool key alt+n
sleep 0.5
xdotool key alt+d
sleep 1
# No window manager: the window stays at its normal bounds, without a frame.
import -window root -crop 1055x705+190+112 +repage "$uscita"
kill "$programma"
GUIDA
echo "scritto $docs/screenshot.png"
