#!/usr/bin/env bash
# The real program under a virtual X server, driven by real key presses with
# Enter in place of the two insert buttons: "X*X" and Enter in the function
# box, the fields by Tab and Enter in the last one, then Alt+D. The surface
# must then equal, pixel for pixel, the picture of `funzioni-cli plot` for the
# same request. Finally Alt+E must end the program with exit code 0.
# Usage: invio_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1 cli=$2 confronta=$3
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb

prepara_lavoro

riferimento_parabola "$cli" "$lavoro/riferimento.png"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"

avvia_programma "$funzioni" "$lavoro/superficie.png"
inserisci_parabola "$lavoro/superficie.png" Return KP_Enter
xdotool key alt+d
attendi_file "$lavoro/superficie.png"

esci_dal_programma
GUIDA

sotto_xvfb "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune"
"$confronta" "$lavoro/superficie.png" "$lavoro/riferimento.png"
echo "superficie uguale al riferimento"
