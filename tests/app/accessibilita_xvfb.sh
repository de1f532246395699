#!/usr/bin/env bash
# What a screen reader receives of the real program over AT-SPI, under a
# virtual X server with its own session bus: a listener (ascolta_atspi.py)
# writes the events a screen reader speaks, while real keys check a wrong
# and a right text, draw the worked request, trace and pan the curve on the
# surface, leave the readout, type a field and refuse a step twice, and open
# the surface's menu with Shift+F10 once Ctrl+T has turned the points on.
# Each key's events must arrive: the verdicts and the notes as
# notifications with their text, the surface's description with the view
# first, the refusal heard each time, the menu named "Grafico" with its two
# toggles, one on and one off; then the table of values: its message heard,
# and Tab from the table landing on the next button.
# Usage: accessibilita_xvfb.sh FUNZIONI FUNZIONI_CLI CONFRONTA_IMMAGINI POSTI_DISPOSIZIONE
# Exit code 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail

funzioni=$1
comune=$(cd "$(dirname "$0")" && pwd)/xvfb_comune.sh
source "$comune"
richiedi_xvfb dbus-run-session
# The system's Python, which has the AT-SPI bindings.
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "manca pyatspi" >&2; exit 1; }

prepara_lavoro
cp "$(dirname "$0")/ascolta_atspi.py" "$lavoro/"

cat > "$lavoro/guida.sh" <<'GUIDA'
set -euo pipefail
funzioni=$1 lavoro=$2
source "$3"
eventi=$lavoro/eventi.txt

# Waits (at most about 10 s) until the events hold LINE, or COUNT of them.
# Usage: attendi_evento LINE [COUNT]
attendi_evento() {
  for _ in $(seq 100); do
    [ "$(grep -cxF -- "$1" "$eventi" || true)" -ge "${2:-1}" ] && return 0
    sleep 0.1
  done
  echo "mai arrivato: $1" >&2
  return 1
}

# The same, for a line that starts with PREFIX.
attendi_inizio() {
  for _ in $(seq 100); do
    grep -qF -- "$1" "$eventi" && return 0
    sleep 0.1
  done
  echo "mai arrivato: $1…" >&2
  return 1
}

/usr/bin/python3 "$lavoro/ascolta_atspi.py" > "$eventi" &
ascoltatore=$!
trap 'kill "$ascoltatore" 2>/dev/null || true' EXIT
attendi_evento pronto
# Assistive technology listens: the program's bridge is on from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
avvia_programma "$funzioni" "$lavoro/superficie.png"

xdotool type --delay 30 'X*('
xdotool key alt+i
attendi_inizio "notifica: F(x) errata. Carattere 3: "
xdotool key ctrl+a
xdotool type --delay 30 'X*X'
xdotool key alt+i
attendi_evento "notifica: F(x) esatta"

xdotool key Tab Tab Tab
xdotool type --delay 30 '2'
xdotool key Tab
xdotool type --delay 30 -- '-2'
xdotool key Tab
xdotool type --delay 30 '4'
xdotool key alt+n alt+d
attendi_file "$lavoro/superficie.png"
vista='Funzione X*X; x da -2 a 2; y da -4 a 4, spostamento 0; disegno completo'
attendi_evento "descrizione: $vista"

# From the field Asse Y to the surface: the rest of the tab order.
xdotool key Tab Tab Tab Tab Tab Tab Tab
attendi_evento "fuoco: chart: Grafico"
xdotool key Right
attendi_inizio "descrizione: $vista | x = "
xdotool key ctrl+Right
spostata='Funzione X*X; x da -1.6 a 2.4; y da -4 a 4, spostamento 0; disegno completo'
attendi_inizio "descrizione: $spostata | x = "
xdotool key Escape
attendi_evento "descrizione: $spostata"

# The shift field, two stops back, typed; back on the surface, + is
# refused twice, and heard twice.
xdotool key shift+Tab shift+Tab
xdotool type --delay 30 '1'
attendi_inizio "notifica: Spostamento non ancora inserito: "
xdotool key Tab Tab
attendi_evento "fuoco: chart: Grafico" 2
rifiuto='notifica: Prima inserire Spostamento: ingrandire, spostare e tornare alle viste usano i valori inseriti. Premere Invio nella casella.'
xdotool key plus
attendi_evento "$rifiuto"
xdotool key plus
attendi_evento "$rifiuto" 2

xdotool key ctrl+t shift+F10
attendi_evento "menu: Grafico"
attendi_evento "voce: Curva per tratti: non attiva"
attendi_evento "voce: Punti notevoli: attiva"
xdotool key Escape

# The table of values: its message heard; Tab from the table leaves it.
xdotool key ctrl+l
attendi_evento "fuoco: text: Da"
xdotool key Tab Tab ctrl+a
xdotool type --delay 30 '0'
xdotool key Return
attendi_evento "notifica: Passo: non può essere 0."
xdotool key ctrl+a
xdotool type --delay 30 '1'
xdotool key Return Tab Tab Tab
attendi_inizio "fuoco: table: Valori di f(x)"
xdotool key Down Tab
attendi_evento "fuoco: push button: Copia"
# Closed, the window has the keyboard again: nothing activates it without a
# window manager.
xdotool key Escape
xdotool windowfocus --sync "$finestra"
esci_dal_programma
GUIDA

inizio=$EPOCHREALTIME
esito=0
# A session bus of the run's own, on which the accessibility bus starts.
xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$lavoro/guida.sh" "$funzioni" "$lavoro" "$comune" ||
  esito=$?
echo "eventi ricevuti dal lettore di schermo:"
sed 's/^/  /' "$lavoro/eventi.txt"
awk -v a="$inizio" -v b="$EPOCHREALTIME" 'BEGIN { printf "secondi: %.1f\n", b - a }'
exit "$esito"
