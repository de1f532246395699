#!/usr/bin/env bash
# "Punti notevoli" in the real program under a virtual X server, by real
# keys and the real menu: after the worked request and Alt+D, Ctrl+T must
# show the surface of `funzioni-cli plot --points` for the same request, and
# the surface's menu, opened by a right click, with Up twice and Enter on the
# item before its last, must turn the points off again: the surface of
# `funzioni-cli plot`.
# Usage: punti_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI POSTI_DISPOSIZIONE
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3 posti=$4
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb

prepara_lavoro
scrivi_posti "$posti" pntPianoCartesiano

riferimento_parabola "$cli" "$lavoro/riferimento.png"
"$cli" plot 'X*X' --xmax 2 --xmin -2 --y 4 --points -o "$lavoro/punti.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"
source "$lavoro/posti.sh"
superficie=$lavoro/superficie.png

# Waits for the picture of the next step and keeps it as NAME.png.
conserva() {
  attendi_file "$superficie"
  mv "$superficie" "$lavoro/$1.png"
}

avvia_programma "$funzioni" "$superficie"
disegna_parabola "$superficie"
rm -f "$superficie"

xdotool key ctrl+t
conserva con_punti

# Surface column 300, row 225.
xdotool mousemove --window "$finestra" $((pntPianoCartesiano_x + 300)) $((pntPianoCartesiano_y + 225)) click 3
sleep 0.5
# From the foot of the menu: "Tabella dei valori…", then "Punti notevoli".
xdotool key Up Up Return
conserva senza_punti

esci_dal_programma
GUIDA

sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune"
"$confronta" "$lavoro/con_punti.png" "$lavoro/punti.png"
echo "con i punti: uguale a funzioni-cli plot --points"
"$confronta" "$lavoro/senza_punti.png" "$lavoro/riferimento.png"
echo "senza i punti: uguale a funzioni-cli plot"
