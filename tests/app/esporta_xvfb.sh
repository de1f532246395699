#!/usr/bin/env bash
# The picture out of the real program under a virtual X server, by real key
# presses and clicks: after drawing the worked request, Ctrl+S, a path typed
# into the save dialog and Enter write a file; a right click on the surface
# and the menu's first item put the picture on the clipboard. Both must
# equal, pixel for pixel, the picture of `funzioni-cli plot` for the same
# request.
# Usage: esporta_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI POSTI_DISPOSIZIONE
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3 posti=$4
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb xclip

prepara_lavoro
scrivi_posti "$posti" pntPianoCartesiano

riferimento_parabola "$cli" "$lavoro/riferimento.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"
source "$lavoro/posti.sh"

avvia_programma "$funzioni" "$lavoro/superficie.png"
disegna_parabola "$lavoro/superficie.png"

# Ctrl+S from the last coordinate field.
salva_dal_dialogo "$lavoro/salvata.png"

# A right click on the surface (column 300, row 200); once the menu is on
# screen, a second window of the program, its first item.
xdotool mousemove --window "$finestra" $((pntPianoCartesiano_x + 300)) $((pntPianoCartesiano_y + 200)) click 3
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --class funzioni | wc -l)" -ge 2 ] && break
  sleep 0.1
done
xdotool key Down Return
# The program owns the clipboard: it must still run while xclip reads it.
for _ in $(seq 50); do
  xclip -selection clipboard -t image/png -o > "$lavoro/appunti.png" 2>/dev/null && break
  sleep 0.2
done

esci_dal_programma
GUIDA

sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune"
"$confronta" "$lavoro/salvata.png" "$lavoro/riferimento.png"
echo "file salvato uguale al riferimento"
"$confronta" "$lavoro/appunti.png" "$lavoro/riferimento.png"
echo "appunti uguali al riferimento"
