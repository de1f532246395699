#!/usr/bin/env bash
# The real program under a virtual X server, driven by real key presses:
# "X*X", Alt+I, the fields by Tab, Alt+N, Alt+D; the surface must then equal,
# pixel for pixel, the picture of `funzioni-cli plot` for the same request,
# both in the program's own image and as the X server shows it on screen.
# Finally Alt+E must end the program with exit code 0.
# Usage: tastiera_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI POSTI_DISPOSIZIONE
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3 posti=$4
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb

prepara_lavoro
scrivi_posti "$posti" pntPianoCartesiano

riferimento_parabola "$cli" "$lavoro/riferimento.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2 confronta=$3
source "$4"
source "$lavoro/posti.sh"

avvia_programma "$funzioni" "$lavoro/superficie.png"
disegna_parabola "$lavoro/superficie.png"

# What the screen shows of the surface, read back from the X server; on a
# busy machine the repaint may come a little after the picture was drawn.
eval "$(xdotool getwindowgeometry --shell "$finestra")"
for _ in $(seq 20); do
  sleep 0.3
  import -window root -crop "${pntPianoCartesiano_larghezza}x${pntPianoCartesiano_altezza}+$((X + pntPianoCartesiano_x))+$((Y + pntPianoCartesiano_y))" \
    +repage "$lavoro/schermo.png"
  "$confronta" "$lavoro/schermo.png" "$lavoro/riferimento.png" >/dev/null 2>&1 && break
done

esci_dal_programma
GUIDA

sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$confronta" "$comune"
"$confronta" "$lavoro/superficie.png" "$lavoro/riferimento.png"
echo "superficie uguale al riferimento"
"$confronta" "$lavoro/schermo.png" "$lavoro/riferimento.png"
echo "schermo uguale al riferimento"
