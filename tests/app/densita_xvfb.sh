#!/usr/bin/env bash
# The real program on a screen of twice and of one and a half times the
# density (the toolkit's scale factor), under a virtual X server, by real key
# presses: the worked request drawn, Ctrl+S, a path typed into the save
# dialog and Enter write the surface as shown, 1200 x 900 and 900 x 675
# pixels, which must equal `funzioni-cli plot --scale` for the same request
# pixel for pixel, and differ from any enlargement of the picture at scale 1.
# Usage: densita_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb

prepara_lavoro

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"

avvia_programma "$funzioni" "$lavoro/superficie.png"
disegna_parabola "$lavoro/superficie.png"
salva_dal_dialogo "$lavoro/salvata.png"
# Without a window manager the keyboard does not come back by itself.
xdotool windowfocus --sync "$finestra"
esci_dal_programma
GUIDA

"$cli" plot 'X*X' --xmax 2 --xmin -2 --y 4 -o "$lavoro/semplice.png"
for fattore in 2 1.5; do
  rm -f "$lavoro/salvata.png"
  "$cli" plot 'X*X' --xmax 2 --xmin -2 --y 4 --scale "$fattore" -o "$lavoro/riferimento.png"
  QT_SCALE_FACTOR=$fattore SCHERMO=2600x1600x24 sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune"
  misure=$(identify -format '%wx%h' "$lavoro/salvata.png")
  echo "scala $fattore: salvata $misure"
  "$confronta" "$lavoro/salvata.png" "$lavoro/riferimento.png"
  for filtro in point triangle; do
    convert "$lavoro/semplice.png" -filter "$filtro" -resize "$misure!" "$lavoro/ingrandita.png"
    if "$confronta" "$lavoro/salvata.png" "$lavoro/ingrandita.png" >/dev/null 2>&1; then
      echo "scala $fattore: uguale a un ingrandimento ($filtro) della scala 1" >&2
      exit 1
    fi
  done
done
echo "salvate uguali a funzioni-cli plot --scale"
