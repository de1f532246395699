#!/usr/bin/env bash
# Where funzioni-cli plot puts its picture, and what a write that fails does:
# exit 3, one line naming the output and the system's reason, and nothing
# lost: no new file, an existing one byte for byte as it was. Devices and
# pipes are written in place and stay what they are.
# Usage: scritture_test.sh FUNZIONI_CLI
# The full and read-only folders are small tmpfs mounts, which need root. Where
# none can be mounted, every other case still runs, and the script then exits
# 77 (skipped) unless one of those failed.
set -u
cli=$1
fallite=0
lavoro=$(mktemp -d)
montati=()
pulisci() {
  local m
  for m in "${montati[@]}"; do umount "$m"; done
  rm -rf "$lavoro"
}
trap pulisci EXIT

richiesta=('X*X' --xmax 2 --xmin -2 --y 4)
"$cli" plot "${richiesta[@]}" -o "$lavoro/riferimento.png" || { echo "FAIL: no reference picture"; exit 1; }

fallisce() {
  echo "FAIL $1"
  fallite=$((fallite + 1))
}

# A folder's names, kinds, sizes and contents, to see that a failure left it alone.
istantanea() {
  (cd "$1" && find . -mindepth 1 -printf '%p %y %s\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# scrivi NAME EXIT ERROR OUTPUT [ARGS...]: `plot` of the request to OUTPUT,
# with ARGS in place of the request if given. EXIT is the exit code and ERROR
# the whole of stderr ('' for none). On exit 3 the folder of a file OUTPUT
# must be as it was; on exit 0 a file OUTPUT must hold the reference picture.
scrivi() {
  local nome=$1 codice=$2 errore=$3 uscita=$4
  shift 4
  local argomenti=("${richiesta[@]}")
  [ $# -gt 0 ] && argomenti=("$@")
  local cartella prima guarda=0
  cartella=$(dirname "$uscita")
  # A device's folder (/dev) is not ours to watch: other programs change it.
  if [ ! -e "$uscita" ] || [ -f "$uscita" ]; then
    guarda=1
    prima=$(istantanea "$cartella")
  fi
  "$cli" plot "${argomenti[@]}" -o "$uscita" >"$lavoro/uscita" 2>"$lavoro/errori"
  local rc=$?
  [ "$rc" -eq "$codice" ] || fallisce "$nome: exit $rc (expected $codice)"
  [ "$(cat "$lavoro/errori")" = "$errore" ] ||
    fallisce "$nome: stderr $(printf '%q' "$(cat "$lavoro/errori")") (expected $(printf '%q' "$errore"))"
  if [ "$codice" -eq 3 ] && [ "$guarda" -eq 1 ] && [ "$(istantanea "$cartella")" != "$prima" ]; then
    fallisce "$nome: the folder changed"
  fi
  if [ "$codice" -eq 0 ] && [ -f "$uscita" ] && ! cmp -s "$uscita" "$lavoro/riferimento.png"; then
    fallisce "$nome: not the reference picture"
  fi
}

# Standard output that takes no byte, and a device that takes none: exit 3,
# and 3 wins over the 1 of a fault while drawing.
"$cli" plot "${richiesta[@]}" -o - >/dev/full 2>"$lavoro/errori"
rc=$?
[ "$rc" -eq 3 ] && [ "$(cat "$lavoro/errori")" = 'funzioni-cli: cannot write standard output: No space left on device' ] ||
  fallisce "stdout-full: exit $rc, stderr $(cat "$lavoro/errori")"
scrivi dev-full 3 "funzioni-cli: -o: cannot write '/dev/full': No space left on device" /dev/full
scrivi dev-full-after-fault 3 "funzioni-cli: Invalid floating point operation.
funzioni-cli: -o: cannot write '/dev/full': No space left on device" /dev/full X --xmax 2 --xmin -2 --y 0
[ -c /dev/full ] || fallisce "dev-full: /dev/full is no longer a device"

# Devices and pipes are written in place and stay what they are.
scrivi dev-null 0 '' /dev/null
[ -c /dev/null ] || fallisce "dev-null: /dev/null is no longer a device"
mkfifo "$lavoro/tubo"
cat "$lavoro/tubo" >"$lavoro/dal-tubo" &
scrivi fifo 0 '' "$lavoro/tubo"
wait
[ -p "$lavoro/tubo" ] || fallisce "fifo: no longer a pipe"
cmp -s "$lavoro/dal-tubo" "$lavoro/riferimento.png" || fallisce "fifo: not the reference picture"
"$cli" plot "${richiesta[@]}" -o >(cat >"$lavoro/sostituzione.png")
rc=$?
wait
[ "$rc" -eq 0 ] && cmp -s "$lavoro/sostituzione.png" "$lavoro/riferimento.png" ||
  fallisce "process-substitution: exit $rc or not the reference picture"

# A 12 KiB tmpfs; `monta DIR [OPTIONS]` says whether it could be mounted.
monta() {
  mkdir -p "$1"
  mount -t tmpfs -o "size=12k${2:+,$2}" tmpfs "$1" 2>/dev/null || return 1
  montati+=("$1")
}

if ! monta "$lavoro/pieno"; then
  echo "SKIP the full and read-only folders: no tmpfs can be mounted here (mounting needs root)"
  [ "$fallite" -eq 0 ] && exit 77
  exit 1
fi

# The full disk: 8 KiB of the 12 taken, so the picture (about 4.7 KiB) stops
# half-way, over a new file and over an existing one.
pieno=$lavoro/pieno
head -c 8192 /dev/zero >"$pieno/riempimento"
[ "$(stat -c %s "$lavoro/riferimento.png")" -gt 4096 ] || fallisce "full: the picture fits in the space left"
scrivi full-new 3 "funzioni-cli: -o: cannot write '$pieno/nuovo.png': No space left on device" "$pieno/nuovo.png"
printf 'the picture before' >"$pieno/vecchio.png"
scrivi full-existing 3 "funzioni-cli: -o: cannot write '$pieno/vecchio.png': No space left on device" "$pieno/vecchio.png"
# With the room back, the same write works.
rm "$pieno/riempimento"
scrivi full-freed 0 '' "$pieno/vecchio.png"

# A folder that cannot be written (as root only a read-only mount refuses),
# with an existing file in it.
sola_lettura=$lavoro/sola-lettura
monta "$sola_lettura" || fallisce "read-only: cannot mount"
printf 'the picture before' >"$sola_lettura/vecchio.png"
mount -o remount,ro "$sola_lettura" || fallisce "read-only: cannot remount read-only"
scrivi read-only-new 3 "funzioni-cli: -o: cannot write '$sola_lettura/nuovo.png': Read-only file system" "$sola_lettura/nuovo.png"
scrivi read-only-existing 3 "funzioni-cli: -o: cannot write '$sola_lettura/vecchio.png': Read-only file system" "$sola_lettura/vecchio.png"

[ "$fallite" -eq 0 ] && echo "all write cases passed"
exit $((fallite > 0))
