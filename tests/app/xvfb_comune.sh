# Shared by the scripts that drive the real program under a virtual X server
# with real key presses. Sourced, after `set -euo pipefail`.

# Exits with 77 (skipped) when there is no Xvfb on this machine, with 1 when
# one of the other tools is missing.
richiedi_xvfb() {
  if ! command -v Xvfb >/dev/null || ! command -v xvfb-run >/dev/null; then
    echo "Xvfb non disponibile: test saltato"
    exit 77
  fi
  local strumento
  for strumento in xdotool import "$@"; do
    command -v "$strumento" >/dev/null || { echo "manca $strumento" >&2; exit 1; }
  done
}

# A working folder for the run, removed when the script ends: sets `lavoro`.
prepara_lavoro() {
  lavoro=$(mktemp -d)
  trap 'rm -rf "$lavoro"' EXIT
}

# The worked request: "X*X", x from -2 to 2, y up to 4, no shift. The fields'
# decimal separator is the locale's; the request uses integers only, and the C
# locale keeps the labels the same as the tool's.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The places of the controls NAME... in the window's layout table, as
# POSTI_DISPOSIZIONE prints them (NAME_x, NAME_y, NAME_larghezza and
# NAME_altezza, from the top left corner of the window's client area), into
# $lavoro/posti.sh, which the script inside the X server sources.
# Usage: scrivi_posti POSTI_DISPOSIZIONE NAME...
scrivi_posti() {
  local posti=$1
  shift
  "$posti" "$@" > "$lavoro/posti.sh"
}

# The picture of the worked request as `funzioni-cli plot` draws it.
# Usage: riferimento_parabola FUNZIONI_CLI FILE.png
riferimento_parabola() {
  "$1" plot 'X*X' --xmax 2 --xmin -2 --y 4 -o "$2"
}

# Runs SCRIPT under a virtual X server with the rest as arguments; the
# screen is 1280 x 800 unless SCHERMO gives another (WIDTHxHEIGHTxDEPTH).
sotto_xvfb() {
  xvfb-run -a -s "-screen 0 ${SCHERMO:-1280x800x24}" bash "$@"
}

# --- Inside the X server ---

# Waits (at most about 20 s) for FILE to exist and not be empty.
attendi_file() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  echo "manca $1" >&2
  return 1
}

# Starts the program, which writes its surface to SUPERFICIE after every
# drawing button, and gives its window the keyboard. Sets `programma` (the
# process) and `finestra` (the X window).
# Usage: avvia_programma FUNZIONI SUPERFICIE
avvia_programma() {
  QT_QPA_PLATFORM=xcb "$1" --surface-png "$2" &
  programma=$!
  # Without a window manager nothing activates the window: focus it by hand.
  finestra=$(timeout 30 xdotool search --sync --name 'Grafici di funzioni' | head -n 1)
  xdotool windowfocus --sync "$finestra"
  sleep 0.5  # let the window take the focus into its first control
}

# Types the worked request from the function box on: "X*X", then CHECK (the
# key that checks it: alt+i, or Return), the fields by Tab (the focus is
# still in the function box, or on its button: three Tabs reach the first
# field), then ENTER (the key that enters them). Returns once the program has
# written the frame to SUPERFICIE, which it then removes for the next picture.
# Usage: inserisci_parabola SUPERFICIE CHECK ENTER
inserisci_parabola() {
  xdotool type --delay 30 'X*X'
  xdotool key "$2"
  xdotool key Tab Tab Tab
  xdotool type --delay 30 '2'
  xdotool key Tab
  xdotool type --delay 30 -- '-2'
  xdotool key Tab
  xdotool type --delay 30 '4'
  xdotool key "$3"
  attendi_file "$1"
  rm -f "$1"
}

# The worked request by the access keys, Alt+I, Alt+N, then Alt+D. Returns
# once the program has written the drawn surface to SUPERFICIE.
# Usage: disegna_parabola SUPERFICIE
disegna_parabola() {
  inserisci_parabola "$1" alt+i alt+n
  xdotool key alt+d
  attendi_file "$1"
}

# Ctrl+S, then, once the save dialog has the keyboard (it must take it by
# itself, with the cursor in its file-name field), FILE typed and Enter;
# returns once the file is written.
# Usage: salva_dal_dialogo FILE
salva_dal_dialogo() {
  xdotool key ctrl+s
  local dialogo
  dialogo=$(timeout 30 xdotool search --sync --name '^Salva immagine$' | head -n 1)
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus)" = "$dialogo" ] && break
    sleep 0.1
  done
  xdotool type --delay 30 "$1"
  xdotool key Return
  attendi_file "$1"
}

# Alt+E must end the program with exit code 0.
esci_dal_programma() {
  xdotool key alt+e
  local codice=0
  wait "$programma" || codice=$?
  echo "codice di uscita: $codice"
  [ "$codice" -eq 0 ]
}
