#!/usr/bin/env bash
# The picture as documents, looked at with the tools a user has: the PDF is
# one page of 450 x 337.5 points whose labels are text a reader finds, and
# which renders at 96 dots per inch to exactly 600 x 450 pixels; the SVG
# renders to 600 x 450 pixels; a picture at scale 2 is 1200 x 900 and says
# it has 192 dots per inch.
# Usage: documenti_test.sh FUNZIONI_CLI
set -u
cli=$1
fallite=0
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

fallisce() {
  echo "FAIL $1"
  fallite=$((fallite + 1))
}

richiesta=('X*X' --xmax 2 --xmin -2 --y 4)
for suffisso in pdf svg; do
  "$cli" plot "${richiesta[@]}" -o "$lavoro/grafico.$suffisso" || fallisce "plot -o grafico.$suffisso"
done

info=$(pdfinfo "$lavoro/grafico.pdf" 2>&1)
grep -qx 'Pages: *1' <<<"$info" || fallisce "the PDF has not one page: $info"
grep -qx 'Page size: *450 x 337.5 pts' <<<"$info" || fallisce "the PDF's page: $(grep 'Page size' <<<"$info")"
testo=$(pdftotext "$lavoro/grafico.pdf" - | tr -s ' \n' '  ')
for etichetta in -1.6 -0.4 0.4 1.6 3.2 0.8 -0.8 -3.2 4 -4 -2 2; do
  grep -q -- " $etichetta \|^$etichetta " <<<" $testo " || fallisce "the PDF lacks the label $etichetta: $testo"
done
pdftoppm -r 96 -png "$lavoro/grafico.pdf" "$lavoro/pagina"
[ "$(identify -format '%wx%h' "$lavoro/pagina-1.png" 2>/dev/null)" = 600x450 ] || fallisce "the PDF page at 96 dpi"

rsvg-convert "$lavoro/grafico.svg" -o "$lavoro/svg.png" || fallisce "the SVG does not render"
[ "$(identify -format '%wx%h' "$lavoro/svg.png" 2>/dev/null)" = 600x450 ] || fallisce "the SVG renders at $(identify -format '%wx%h' "$lavoro/svg.png")"

"$cli" plot "${richiesta[@]}" --scale 2 -o "$lavoro/doppia.png" || fallisce "plot --scale 2"
[ "$(identify -format '%wx%h' "$lavoro/doppia.png")" = 1200x900 ] || fallisce "the picture at scale 2"
densita=$(identify -units PixelsPerInch -format '%x' "$lavoro/doppia.png")
[ "${densita%%.*}" = 192 ] || fallisce "the picture at scale 2 says $densita dots per inch"

[ "$fallite" -eq 0 ] && echo "all document cases passed"
exit $((fallite > 0))
