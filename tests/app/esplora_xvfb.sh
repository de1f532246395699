#!/usr/bin/env bash
# The real program under a virtual X server, driven by real keys, the real
# wheel and the real mouse. The worked request typed with Enter in the
# function box and in a field, then Alt+D, must draw what `funzioni-cli plot`
# draws; one wheel notch up over surface column 300, row 225 must give
# `funzioni-cli plot 'X*X' --xmax 1 --xmin -1 --y 2` (the ladder's next range); a drag must change
# the picture and the fields, which (read back through the clipboard) make
# funzioni-cli draw the very picture shown (with the y centre the drag
# reached); a click on the surface and Home
# must bring back the entered view, and Backspace the dragged one.
# Usage: esplora_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI POSTI_DISPOSIZIONE
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3 posti=$4
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb xclip

prepara_lavoro
scrivi_posti "$posti" pntPianoCartesiano txtAsseXmax txtAsseXmin txtAsseY txtSpostamentoY

riferimento_parabola "$cli" "$lavoro/riferimento.png"
"$cli" plot 'X*X' --xmax 1 --xmin -1 --y 2 -o "$lavoro/ingrandita.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"
source "$lavoro/posti.sh"
superficie=$lavoro/superficie.png

# Waits for the picture of the next step and keeps it as NAME.png.
conserva() {
  attendi_file "$superficie"
  sleep 0.3  # a drag may still be writing its last step
  mv "$superficie" "$lavoro/$1.png"
}

avvia_programma "$funzioni" "$superficie"
inserisci_parabola "$superficie" Return Return
xdotool key alt+d
conserva disegnata

# Surface column 300, row 225.
xdotool mousemove --window "$finestra" $((pntPianoCartesiano_x + 300)) $((pntPianoCartesiano_y + 225))
sleep 0.2
xdotool click 4
conserva rotella

# 150 columns to the right and 45 rows up (a tenth of the height: ten steps
# of the y centre's grid, 2 x 2 / 100, down from 0 to -0.4).
xdotool mousedown 1
sleep 0.2
xdotool mousemove --window "$finestra" $((pntPianoCartesiano_x + 450)) $((pntPianoCartesiano_y + 180))
sleep 0.3
xdotool mouseup 1
conserva trascinata

# Each coordinate field's text through the clipboard, clicked in its middle.
riga=0
for campo in txtAsseXmax txtAsseXmin txtAsseY txtSpostamentoY; do
  riga=$((riga + 1))
  xdotool mousemove --window "$finestra" $((${campo}_x + ${campo}_larghezza / 2)) \
    $((${campo}_y + ${campo}_altezza / 2)) click 1
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 50); do
    xclip -selection clipboard -o > "$lavoro/campo$riga.txt" 2>/dev/null && break
    sleep 0.1
  done
done

# A click gives the surface the keyboard without a step of its own.
xdotool mousemove --window "$finestra" $((pntPianoCartesiano_x + 300)) $((pntPianoCartesiano_y + 225)) click 1
sleep 0.3
[ ! -e "$superficie" ]
xdotool key Home
conserva iniziale
xdotool key BackSpace
conserva precedente

esci_dal_programma
GUIDA

sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune"
"$confronta" "$lavoro/disegnata.png" "$lavoro/riferimento.png"
echo "Invio e Alt+D: superficie uguale al riferimento"
"$confronta" "$lavoro/rotella.png" "$lavoro/ingrandita.png"
echo "uno scatto della rotella: uguale a funzioni-cli con 1, -1, 2"

campi=()
for riga in 1 2 3 4; do campi+=("$(cat "$lavoro/campo$riga.txt")"); done
echo "campi dopo il trascinamento: ${campi[*]}"
[ "${campi[*]}" != "1 -1 2 0" ]
# A drag pans x and the y centre: the half-range and the shift stay.
[ "${campi[2]}" = 2 ] && [ "${campi[3]}" = 0 ]
if "$confronta" "$lavoro/trascinata.png" "$lavoro/rotella.png" >/dev/null 2>&1; then
  echo "il trascinamento non ha cambiato la vista" >&2
  exit 1
fi
"$cli" plot 'X*X' --xmax "${campi[0]}" --xmin "${campi[1]}" --y "${campi[2]}" --shift "${campi[3]}" \
  --ycenter -0.4 -o "$lavoro/dai_campi.png"
"$confronta" "$lavoro/trascinata.png" "$lavoro/dai_campi.png"
echo "trascinamento: superficie uguale a funzioni-cli con i campi e il centro -0.4"
"$confronta" "$lavoro/iniziale.png" "$lavoro/riferimento.png"
echo "Home: di nuovo la vista inserita"
"$confronta" "$lavoro/precedente.png" "$lavoro/trascinata.png"
echo "Backspace: di nuovo la vista trascinata"
