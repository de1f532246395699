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

# A view explored to a centre cuts no label at the edge: the right end of x,
# "-1234.56", wider than the 20 pixels left of it, ends 2 pixels inside the
# page, as the PDF reader finds it and as both documents render at 96 dots
# per inch: in the label's rows column 598 stays white and column 599 the
# black outline. The view entered writes it at 580, cut by the edge: its
# cell and ink cover the outline there.
esplorata=('X' --xmin -2000 --xmax -1234.56 --y 1)
# colonna PICTURE X: the darkest and the lightest grey of column X in the
# label's rows, 212 to 223.
colonna() {
  identify -format '%[fx:minima] %[fx:maxima]' "$1[1x12+$2+212]"
}
for suffisso in pdf svg; do
  for centro in '' 0; do
    nome="$lavoro/esplorata$centro.$suffisso"
    "$cli" plot "${esplorata[@]}" ${centro:+--ycenter "$centro"} -o "$nome" ||
      fallisce "plot --ycenter '$centro' -o esplorata.$suffisso"
    if [ "$suffisso" = pdf ]; then
      pdftoppm -r 96 -png -singlefile "$nome" "${nome%.pdf}"
    else
      rsvg-convert "$nome" -o "${nome%.svg}.png"
    fi
    immagine=${nome%.*}.png
    if [ -n "$centro" ]; then
      [ "$(colonna "$immagine" 598)" = '1 1' ] || fallisce "$suffisso --ycenter: column 598 is $(colonna "$immagine" 598)"
      [ "$(colonna "$immagine" 599)" = '0 0' ] || fallisce "$suffisso --ycenter: column 599 is $(colonna "$immagine" 599)"
    else
      [ "$(colonna "$immagine" 599)" != '0 0' ] || fallisce "$suffisso: the label does not reach the edge"
    fi
  done
done
# The word's box in points: 600 - 2 pixels are 448.5 points; the font's
# advances unhinted may add a fraction of a point.
parola=$(pdftotext -bbox "$lavoro/esplorata0.pdf" - | grep -- '>-1234.56</word>' | head -n 1)
destra=$(sed -n 's/.*xMax="\([0-9.]*\)".*/\1/p' <<<"$parola")
[ -n "$destra" ] && awk -v d="$destra" 'BEGIN { exit !(d > 440 && d < 449.25) }' ||
  fallisce "the PDF's label -1234.56 of the explored view: $parola"

"$cli" plot "${richiesta[@]}" --scale 2 -o "$lavoro/doppia.png" || fallisce "plot --scale 2"
[ "$(identify -format '%wx%h' "$lavoro/doppia.png")" = 1200x900 ] || fallisce "the picture at scale 2"
densita=$(identify -units PixelsPerInch -format '%x' "$lavoro/doppia.png")
[ "${densita%%.*}" = 192 ] || fallisce "the picture at scale 2 says $densita dots per inch"

[ "$fallite" -eq 0 ] && echo "all document cases passed"
exit $((fallite > 0))
