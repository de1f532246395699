#!/usr/bin/env bash
# The installed program and its Debian package: installs the build into a
# staging folder and checks the tree (validators, icon, man pages, completion,
# licence), compares the staged funzioni-cli's picture with the build's byte
# for byte, then makes the .deb with cpack and checks its files and Depends.
# Usage: pacchetto_test.sh BUILD_DIR VERSION DESKTOP_ID BUILD_FUNZIONI_CLI
set -u
build=$1 versione=$2 id=$3 cli_build=$4
fallite=0
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

fallisce() { echo "FAIL $*"; fallite=$((fallite + 1)); }

for strumento in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$strumento" >/dev/null || { echo "FAIL $strumento is not installed (scripts/deps.sh)"; exit 1; }
done

# --- the staged tree
stage=$lavoro/stage
if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$lavoro/install.log" 2>&1; then
  cat "$lavoro/install.log"; fallisce "cmake --install"; exit 1
fi
u=$stage/usr

for programma in funzioni funzioni-cli; do
  [ -x "$u/bin/$programma" ] || fallisce "$programma not installed in bin"
done

desktop=$u/share/applications/$id.desktop
if [ ! -f "$desktop" ]; then
  fallisce "no desktop entry $id.desktop"
else
  desktop-file-validate "$desktop" | grep -v ': hint: ' && fallisce "desktop-file-validate"
  grep -qx 'Exec=funzioni' "$desktop" || fallisce "desktop entry: Exec"
  grep -qx "Icon=$id" "$desktop" || fallisce "desktop entry: Icon"
  grep -qx 'Categories=Education;Math;Science;' "$desktop" || fallisce "desktop entry: Categories"
  grep -qx 'Name\[it\]=Grafici di funzioni' "$desktop" || fallisce "desktop entry: Italian Name"
fi

metainfo=$u/share/metainfo/$id.metainfo.xml
if [ ! -f "$metainfo" ]; then
  fallisce "no metainfo $id.metainfo.xml"
else
  appstreamcli validate --no-net --pedantic "$metainfo" >"$lavoro/as.log" 2>&1 ||
    { cat "$lavoro/as.log"; fallisce "appstreamcli validate"; }
  grep -q "<release version=\"$versione\"" "$metainfo" || fallisce "metainfo: release $versione"
  grep -q '<image>.*/docs/screenshot.png</image>' "$metainfo" || fallisce "metainfo: screenshot"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for lato in 32 64 128 256; do
  icona=$u/share/icons/hicolor/${lato}x${lato}/apps/$id.png
  if [ ! -f "$icona" ]; then
    fallisce "no ${lato}x${lato} icon"
    continue
  fi
  misure=$(od -An -tu1 -j16 -N8 "$icona" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$misure" = "${lato}x${lato}" ] || fallisce "icon ${lato}x${lato} is $misure"
done
# The sizes are rendered from the scalable drawing, not enlarged from a small
# picture: their edges are smooth, so the large one holds many shades.
scalabile=$u/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$scalabile" 2>/dev/null || fallisce "no scalable icon"
sfumature=$(identify -format '%k' "$u/share/icons/hicolor/256x256/apps/$id.png" 2>/dev/null || echo 0)
[ "$sfumature" -gt 100 ] || fallisce "the 256 x 256 icon has only $sfumature colours"

for pagina in funzioni funzioni-cli; do
  man1=$u/share/man/man1/$pagina.1.gz
  zcat "$man1" 2>/dev/null | grep -q "^\.TH \"\?${pagina^^}\"\? \"\?1\"\?" || fallisce "man page $pagina(1)"
done
zcat "$u/share/man/man1/funzioni-cli.1.gz" | grep -q 'plot TEXT' || fallisce "man page lacks the plot usage"
zcat "$u/share/man/man1/funzioni-cli.1.gz" | grep -q 'table TEXT' || fallisce "man page lacks the table usage"

cmp -s "$u/share/doc/funzioni/copyright" "$(dirname "$0")/../../LICENSE" || fallisce "licence not installed"

completamento=$u/share/bash-completion/completions/funzioni-cli
if [ ! -f "$completamento" ]; then
  fallisce "no bash completion"
else
  # Completes as bash would after "funzioni-cli pl<TAB>", "... plot X --x<TAB>"
  # and "... plot -- --x<TAB>", where "--" has ended the options.
  risposta=$(bash -c '
    source /usr/share/bash-completion/bash_completion 2>/dev/null || exit 77
    source "$1"
    COMP_WORDS=(funzioni-cli pl); COMP_CWORD=1; COMP_LINE="funzioni-cli pl"; COMP_POINT=${#COMP_LINE}
    _funzioni_cli; echo "${COMPREPLY[*]}"
    COMP_WORDS=(funzioni-cli plot X --x); COMP_CWORD=3; COMP_LINE="funzioni-cli plot X --x"; COMP_POINT=${#COMP_LINE}
    _funzioni_cli; echo "${COMPREPLY[*]}"
    COMPREPLY=()
    COMP_WORDS=(funzioni-cli plot -- --x); COMP_CWORD=3; COMP_LINE="funzioni-cli plot -- --x"; COMP_POINT=${#COMP_LINE}
    _funzioni_cli; echo "[${COMPREPLY[*]}]"' _ "$completamento")
  [ "$risposta" = $'plot\n--xmax --xmin\n[]' ] || fallisce "bash completion gave $(printf '%q' "$risposta")"
fi

# The staged programs run, without a display, and draw what the build draws.
env -u DISPLAY -u WAYLAND_DISPLAY "$u/bin/funzioni" --version | grep -qx "funzioni (Grafici di funzioni) $versione" ||
  fallisce "funzioni --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$u/bin/funzioni" --help | grep -q '^Usage: funzioni' || fallisce "funzioni --help"
"$u/bin/funzioni-cli" --version | grep -qx "funzioni-cli (Grafici di funzioni) $versione" || fallisce "funzioni-cli --version"
export XDG_RUNTIME_DIR=$lavoro
argomenti=(plot 'SIN(X)*EXP(X/(5))' --xmax 6 --xmin -6 --y 10 --shift 1)
"$u/bin/funzioni-cli" "${argomenti[@]}" -o "$lavoro/installato.png" || fallisce "staged funzioni-cli plot"
"$cli_build" "${argomenti[@]}" -o "$lavoro/build.png" || fallisce "build's funzioni-cli plot"
cmp -s "$lavoro/installato.png" "$lavoro/build.png" || fallisce "the staged program's picture differs from the build's"

# --- the Debian package
deb=$lavoro/deb
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$deb" >"$lavoro/cpack.log" 2>&1; then
  cat "$lavoro/cpack.log"; fallisce "cpack -G DEB"
else
  pacchetto=$deb/funzioni_${versione}_amd64.deb
  if [ ! -f "$pacchetto" ]; then
    ls "$deb"; fallisce "no funzioni_${versione}_amd64.deb"
  else
    dpkg-deb -c "$pacchetto" | awk '{print $6}' >"$lavoro/elenco"
    for file in ./usr/bin/funzioni ./usr/bin/funzioni-cli \
                ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
                ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/icons/hicolor/32x32/apps/$id.png \
                ./usr/share/icons/hicolor/scalable/apps/$id.svg \
                ./usr/share/man/man1/funzioni.1.gz ./usr/share/man/man1/funzioni-cli.1.gz \
                ./usr/share/bash-completion/completions/funzioni-cli ./usr/share/doc/funzioni/copyright; do
      grep -qx -- "$file" "$lavoro/elenco" || fallisce "package lacks $file"
    done
    # Nothing but the programs and their data: no libraries, headers or tests.
    grep -v -e '/$' -e '^./usr/bin/funzioni\(-cli\)\?$' -e '^./usr/share/' "$lavoro/elenco" &&
      fallisce "package holds files beyond the programs' own"
    dipende=$(dpkg-deb -f "$pacchetto" Depends)
    for richiesto in fonts-liberation fonts-dejavu-core qt6-translations-l10n libqt6gui6 libqt6widgets6 libqt6core6 libqt6svg6 \
                     libqt6printsupport6 libc6 libstdc++6; do
      [[ ", $dipende," == *", $richiesto"[\ ,]* ]] || fallisce "Depends lacks $richiesto: $dipende"
    done
    [ "$(dpkg-deb -f "$pacchetto" Version)" = "$versione" ] || fallisce "package version"
    [ "$(dpkg-deb -f "$pacchetto" Package)" = funzioni ] || fallisce "package name"
  fi
fi

[ "$fallite" -eq 0 ] && echo "installed tree and package as expected"
exit $((fallite > 0))
