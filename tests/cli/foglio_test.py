#!/usr/bin/env python3
"""The study sheet as a reader finds it: funzioni-cli study -o FILE.

For a polynomial, a rational function with an oblique asymptote, TRONCA(X)
with its jumps and SIN(X)/X with its hole: the PDF is A4, and its text
(pdftotext) holds every word of the study's text, every number of its JSON
as the list writes it, both tables and every label of the picture that
plot --points --pieces draws at the same view. The LaTeX document compiles
with pdflatex, where there is one, to the same words. .txt and .json are
the standard output's bytes. Writes follow the command line's rules.

Usage: foglio_test.py FUNZIONI_CLI
"""
import collections
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

CLI = os.path.abspath(sys.argv[1])
fallite = []


def fallisce(messaggio):
    print("FAIL", messaggio)
    fallite.append(messaggio)


def esegui(*argomenti, cartella=None):
    return subprocess.run([CLI, *argomenti], capture_output=True, cwd=cartella)


def testo_pdf(pdf):
    """The text a reader finds in a PDF, the same however a face draws a
    ligature, a superscript sign or an apostrophe; blanks as one."""
    testo = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
    return " ".join(unicodedata.normalize("NFKC", testo).replace("\u2019", "'").split())


def parole(pdf):
    """Its words, each as many times as it stands."""
    return collections.Counter(testo_pdf(pdf).split())


def numero(v):
    """A number as the list writes it: six significant digits, no trailing zeros."""
    return f"{v:.6g}"


CASI = [
    ("polinomio", "X*X*X-3*X", "-3", "3"),
    ("razionale", "(X*X-1)/(X-2)", "-10", "10"),
    ("salti", "TRONCA(X)", "-3", "3"),
    ("buco", "SIN(X)/X", "-10", "10"),
]

lavoro = tempfile.mkdtemp()
try:
    for nome, funzione, a, b in CASI:
        vista = ["--xmin", a, "--xmax", b]
        pdf = os.path.join(lavoro, nome + ".pdf")
        esito = esegui("study", funzione, *vista, "-o", pdf)
        if esito.returncode != 0 or esito.stdout or esito.stderr:
            fallisce(f"{nome}: study -o exit {esito.returncode}: {esito.stderr!r}")
            continue
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        if "595 x 842 pts (A4)" not in info:
            fallisce(f"{nome}: not A4: {info}")
        if nome == "polinomio" and "Pages:           1" not in info:
            fallisce(f"{nome}: an ordinary study is one page: {info}")
        testo = testo_pdf(pdf)
        foglio = collections.Counter(testo.split())

        # Every word of the text, as many times.
        righe = esegui("study", funzione, *vista).stdout.decode()
        mancano = collections.Counter(unicodedata.normalize("NFKC", righe).split()) - foglio
        if mancano:
            fallisce(f"{nome}: words of the study's text missing from the sheet: {dict(mancano)}")

        # Every number of the JSON, as the list writes it.
        d = json.loads(esegui("study", funzione, *vista, "--json").stdout)
        numeri = [numero(x) for x in d["zeros"] + d["poles"] + d["holes"] + d["jumps"]]
        for chiave in ("maxima", "minima", "inflections"):
            numeri += [numero(v) for punto in d[chiave] for v in punto]
        for n in numeri:
            if n not in testo:
                fallisce(f"{nome}: the JSON's {n} is not on the sheet")
        for titolo in ("Tabella dei segni", "Tabella di variazione", f"Studio numerico su [{a}; {b}]:"):
            if titolo not in testo:
                fallisce(f"{nome}: no {titolo!r} on the sheet")

        # The picture: every label plot --points --pieces writes at this view.
        grafico = os.path.join(lavoro, nome + "-plot.pdf")
        y = numero(d["y_fit"]) if d["y_fit"] is not None else "1"
        subprocess.run([CLI, "plot", funzione, "--xmax", b, "--xmin", a, "--y", y, "--points", "--pieces",
                        "-o", grafico], check=True)
        mancano = parole(grafico) - foglio
        if mancano:
            fallisce(f"{nome}: labels of the picture missing from the sheet: {dict(mancano)}")

        # .txt and .json: the standard output's bytes.
        for suffisso, opzioni in (("txt", []), ("json", ["--json"])):
            file = os.path.join(lavoro, f"{nome}.{suffisso}")
            esito = esegui("study", funzione, *vista, *opzioni, "-o", file)
            with open(file, "rb") as f:
                if esito.returncode != 0 or f.read() != esegui("study", funzione, *vista, *opzioni).stdout:
                    fallisce(f"{nome}: -o {suffisso} is not standard output's text")

        # LaTeX: the document and its picture beside it; compiled, the same words.
        cartella = os.path.join(lavoro, nome)
        os.mkdir(cartella)
        esito = esegui("study", funzione, *vista, "-o", "foglio.tex", cartella=cartella)
        if esito.returncode != 0 or sorted(os.listdir(cartella)) != ["foglio-grafico.pdf", "foglio.tex"]:
            fallisce(f"{nome}: study -o foglio.tex: {esito.stderr!r} {os.listdir(cartella)}")
            continue
        if parole(os.path.join(cartella, "foglio-grafico.pdf")) != parole(grafico):
            fallisce(f"{nome}: the LaTeX sheet's picture is not plot --points --pieces")
        if shutil.which("pdflatex"):
            compilato = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "foglio.tex"],
                                       capture_output=True, text=True, cwd=cartella)
            if compilato.returncode != 0:
                fallisce(f"{nome}: pdflatex: {compilato.stdout[-2000:]}")
                continue
            latex = parole(os.path.join(cartella, "foglio.pdf"))
            if latex != foglio:
                fallisce(f"{nome}: LaTeX and PDF differ: only in LaTeX {dict(latex - foglio)}, "
                         f"only in the PDF {dict(foglio - latex)}")
        else:
            fallisce("pdflatex is missing: the test command installs texlive-latex-base")

    polinomio = parole(os.path.join(lavoro, "polinomio.pdf"))
    for segno in ("Funzione", "dispari", "↗", "↘", "∪", "∩", "max", "min", "flesso"):
        if polinomio[segno] == 0:
            fallisce(f"the polynomial's sheet lacks {segno!r}")

    # Usage errors: exit 2, nothing written.
    vuota = os.path.join(lavoro, "vuota")
    os.mkdir(vuota)
    for argomenti in (["-o", "s.png"], ["-o", ""], ["--json", "-o", "s.pdf"], ["--y", "abc", "-o", "s.pdf"],
                      ["--ycenter", "", "-o", "s.tex"]):
        esito = esegui("study", "X*X", "--xmin", "-1", "--xmax", "1", *argomenti, cartella=vuota)
        if esito.returncode != 2 or os.listdir(vuota):
            fallisce(f"study {argomenti}: exit {esito.returncode}, left {os.listdir(vuota)}")

    # A failed write: exit 3, one line naming the file, nothing new.
    esito = esegui("study", "X*X", "--xmin", "-1", "--xmax", "1", "-o", os.path.join(lavoro, "manca", "s.pdf"))
    if esito.returncode != 3 or not esito.stderr.startswith(b"funzioni-cli: -o: cannot write '"):
        fallisce(f"a missing folder: exit {esito.returncode}: {esito.stderr!r}")
    # The document cannot be written after its picture was: the picture's
    # file is given back as it was.
    cartella = os.path.join(lavoro, "bloccata")
    os.mkdir(cartella)
    os.mkdir(os.path.join(cartella, "s.tex"))
    with open(os.path.join(cartella, "s-grafico.pdf"), "wb") as f:
        f.write(b"il vecchio grafico")
    esito = esegui("study", "X*X", "--xmin", "-1", "--xmax", "1", "-o", "s.tex", cartella=cartella)
    with open(os.path.join(cartella, "s-grafico.pdf"), "rb") as f:
        vecchio = f.read()
    if esito.returncode != 3 or b"s.tex" not in esito.stderr or vecchio != b"il vecchio grafico":
        fallisce(f"a document that fails: exit {esito.returncode}, {esito.stderr!r}, picture {vecchio[:20]!r}")
    esito = esegui("study", "X*X", "--xmin", "-1", "--xmax", "1", "-o", "/dev/full")
    if esito.returncode != 2:
        fallisce(f"/dev/full has no sheet's suffix: exit {esito.returncode}")

    # A wrong text is studied and written all the same, exit 1.
    esito = esegui("study", "X*X(", "--xmin", "-1", "--xmax", "1", "-o", os.path.join(lavoro, "errata.pdf"))
    if esito.returncode != 1 or not os.path.exists(os.path.join(lavoro, "errata.pdf")):
        fallisce(f"a wrong text: exit {esito.returncode}")
finally:
    shutil.rmtree(lavoro)

print(f"{len(fallite)} failed" if fallite else "all passed")
sys.exit(1 if fallite else 0)
