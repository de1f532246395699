#!/usr/bin/env bash
# The real program under a virtual X server, driven by real key presses:
# "X*X", Alt+I, the fields by Tab, Alt+N, Alt+D; the surface must then equal,
# pixel for pixel, the picture of `funzioni-cli plot` for the same request,
# both in the program's own image and as the X server shows it on screen.
# Finally Alt+E must end the program with exit code 0.
# Usage: tastiera_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3

if ! command -v Xvfb >/dev/null || ! command -v xvfb-run >/dev/null; then
  echo "Xvfb non disponibile: test saltato"
  exit 77
fi
command -v xdotool >/dev/null || { echo "manca xdotool" >&2; exit 1; }
command -v import >/dev/null || { echo "manca import (ImageMagick)" >&2; exit 1; }

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# The decimal separator of the fields is the locale's; the request uses
# integers only, and the C locale keeps the labels the same as the tool's.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

"$cli" plot 'X*X' --xmax 2 --xmin -2 --y 4 -o "$lavoro/riferimento.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2 confronta=$3
superficie=$lavoro/superficie.png

# Waits (at most about 20 s) for the program to write the surface's picture.
attendi_superficie() {
  for _ in $(seq 200); do
    [ -s "$superficie" ] && return 0
    sleep 0.1
  done
  echo "il programma non ha disegnato" >&2
  return 1
}

QT_QPA_PLATFORM=xcb FUNZIONI_DUMP_SURFACE=$superficie "$funzioni" &
programma=$!

# Without a window manager nothing activates the window: focus it by hand.
finestra=$(timeout 30 xdotool search --sync --name 'Grafici di funzioni' | head -n 1)
xdotool windowfocus --sync "$finestra"
sleep 0.5  # let the window take the focus into its first control

xdotool type --delay 30 'X*X'
xdotool key alt+i
xdotool key Tab Tab Tab
xdotool type --delay 30 '2'
xdotool key Tab
xdotool type --delay 30 -- '-2'
xdotool key Tab
xdotool type --delay 30 '4'
xdotool key alt+n
attendi_superficie
rm -f "$superficie"
xdotool key alt+d
attendi_superficie

# What the screen shows of the surface, read back from the X server; on a
# busy machine the repaint may come a little after the picture was drawn.
eval "$(xdotool getwindowgeometry --shell "$finestra")"
for _ in $(seq 20); do
  sleep 0.3
  import -window root -crop "600x450+$((X + 112))+$((Y + 104))" +repage "$lavoro/schermo.png"
  "$confronta" "$lavoro/schermo.png" "$lavoro/riferimento.png" >/dev/null 2>&1 && break
done

xdotool key alt+e
codice=0
wait "$programma" || codice=$?
echo "codice di uscita: $codice"
[ "$codice" -eq 0 ]
GUIDA

xvfb-run -a -s "-screen 0 1280x800x24" bash "$lavoro/guida.sh" "$funzioni" "$lavoro" "$confronta"
"$confronta" "$lavoro/superficie.png" "$lavoro/riferimento.png"
echo "superficie uguale al riferimento"
"$confronta" "$lavoro/schermo.png" "$lavoro/riferimento.png"
echo "schermo uguale al riferimento"
