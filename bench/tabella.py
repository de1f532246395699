#!/usr/bin/env python3
"""Turns the benchmarks' JSON output into the Markdown tables of bench/README.md.

Times are CPU times, medians of the repetitions: on a machine whose cores are
shared, the time another process runs is not the evaluator's."""
import json
import statistics
import sys

CAMPIONI = 601
# The rows whose arithmetic needs no call of the mathematical library.
SENZA_CHIAMATE = ["x", "square", "affine"]


def mediane(percorso):
    with open(percorso) as f:
        dati = json.load(f)
    risultati, contatori = {}, {}
    # In the order the benchmarks were registered, whatever order they ran in.
    for b in sorted(dati["benchmarks"], key=lambda b: b.get("family_index", 0)):
        if b.get("aggregate_name") == "median":
            unita = {"ns": 1.0, "us": 1e3, "ms": 1e6}[b["time_unit"]]
            risultati[b["run_name"]] = b["cpu_time"] * unita  # ns per iteration
            contatori[b["run_name"]] = b
    return risultati, contatori


motore, contatori = mediane(sys.argv[1])
nomi = [n.split("/", 1)[1] for n in motore if n.startswith("CalcolaY/")]


def per_campione(nome):
    t = motore.get(nome)
    return t / CAMPIONI if t is not None else None


def testo(v, formato, vuoto="—"):
    return format(v, formato) if v is not None else vuoto


print("| function | ours, ns/sample | program's arithmetic, ns/sample | ours / program's arithmetic "
      "| maths alone, ns/sample | muParser (a), ns/sample | muParser (b), ns/sample "
      "| (a) / ours | ours / (b) | maths alone / (b) | check, ns |")
print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
rapporti_a, rapporti_b, sopra_tre, con_chiamate, senza_chiamate = [], [], [], [], []
for nome in nomi:
    nostro = per_campione(f"CalcolaY/{nome}")
    aritmetica = per_campione(f"program_arithmetic/{nome}")
    matematica = per_campione(f"maths_alone/{nome}")
    a = per_campione(f"muParser_a_parse_every_sample/{nome}")
    b = per_campione(f"muParser_b_parse_once/{nome}")
    controllo = motore[f"ControllaFunzione/{nome}"]
    rapporto = nostro / aritmetica
    if matematica is not None:
        con_chiamate.append((nome, rapporto))
    if nome in SENZA_CHIAMATE:
        senza_chiamate.append((nome, rapporto))
    a_su_nostro = nostro_su_b = matematica_su_b = None
    if a is not None:
        a_su_nostro, nostro_su_b = a / nostro, nostro / b
        rapporti_a.append(a_su_nostro)
        rapporti_b.append(nostro_su_b)
        if matematica is not None:
            matematica_su_b = matematica / b
            if matematica_su_b > 3:
                sopra_tre.append(nome)
    print(f"| `{nome}` | {nostro:.1f} | {aritmetica:.1f} | {rapporto:.2f}× | {testo(matematica, '.1f')} "
          f"| {testo(a, '.0f')} | {testo(b, '.1f')} | {testo(a_su_nostro, '.0f')}{'×' if a else ''} "
          f"| {testo(nostro_su_b, '.1f')}{'×' if b else ''} | {testo(matematica_su_b, '.1f')}"
          f"{'×' if matematica_su_b else ''} | {controllo:.0f} |")
print()
print(f"Median over the {len(con_chiamate)} rows with library calls "
      f"({', '.join(n for n, _ in con_chiamate)}): ours / program's arithmetic = "
      f"{statistics.median(r for _, r in con_chiamate):.2f}× (at most 1.15× wanted).")
print()
print("Rows without library calls, ours / program's arithmetic: "
      + ", ".join(f"{n} {r:.2f}×" for n, r in senza_chiamate) + " (at most 2× wanted).")
print()
print(f"Median over the table: muParser (a) / ours = {statistics.median(rapporti_a):.0f}×, "
      f"ours / muParser (b) = {statistics.median(rapporti_b):.1f}×.")
print()
print(f"Rows whose extended-precision library calls alone take more than 3× muParser (b): "
      f"{len(sopra_tre)} of {len(rapporti_b)} ({', '.join(sopra_tre)}).")

lunghi = [n.split("/", 1)[1] for n in motore if n.startswith("compile_32767/")]
if lunghi:
    print()
    print("| 32,767 characters | check and compile, µs | compile alone, µs | instructions | code, bytes |")
    print("|---|---:|---:|---:|---:|")
    for nome in lunghi:
        c = contatori[f"compile_32767/{nome}"]
        print(f"| `{nome}` | {motore[f'check_32767/{nome}'] / 1e3:.0f} | {motore[f'compile_32767/{nome}'] / 1e3:.0f} "
              f"| {c['instructions']:.0f} | {c['bytes']:.0f} |")

if len(sys.argv) > 2:
    piano, _ = mediane(sys.argv[2])
    print()
    print("| whole plot | median |")
    print("|---|---:|")
    for nome, t in piano.items():
        print(f"| `{nome}` | {t / 1e3:.0f} µs |")
    # Each line: a measure over the evaluations it makes, against its target.
    for misura, base, frase, cifre, tetto in (
            ("Disegna/sin_exp", "Valutazioni/sin_exp", "Whole \"Disegna\" of sin_exp / its 601 evaluations alone", 2, "1.5"),
            ("Studia/sin_exp", "Valutazioni/sin_exp",
             "Whole study of sin_exp (its points, symmetry, growth, concavity, limits, ends at infinity) "
             "/ its 601 evaluations alone", 1, "20"),
            ("TabellaCsv/sin_exp", "ValutazioniTabella/sin_exp",
             "Table of sin_exp, 1,000,001 rows / its evaluations alone", 2, "3")):
        if piano.get(misura) and piano.get(base):
            print()
            print(f"{frase}: {piano[misura] / piano[base]:.{cifre}f}× (at most {tetto}× wanted).")
