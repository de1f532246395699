#!/usr/bin/env python3
"""Turns the benchmarks' JSON output into the Markdown table of bench/README.md."""
import json
import statistics
import sys

CAMPIONI = 601


def mediane(percorso):
    with open(percorso) as f:
        dati = json.load(f)
    risultati = {}
    for b in dati["benchmarks"]:
        if b.get("aggregate_name") == "median":
            unita = {"ns": 1.0, "us": 1e3, "ms": 1e6}[b["time_unit"]]
            risultati[b["run_name"]] = b["real_time"] * unita  # ns per iteration
    return risultati


motore = mediane(sys.argv[1])
nomi = [n.split("/", 1)[1] for n in motore if n.startswith("CalcolaY/")]

print("| function | ours, ns/sample | maths alone, ns/sample | muParser (a), ns/sample | muParser (b), ns/sample "
      "| (a) / ours | ours / (b) | maths alone / (b) | check, ns |")
print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
rapporti_a, rapporti_b, sopra_tre = [], [], []
for nome in nomi:
    nostro = motore[f"CalcolaY/{nome}"] / CAMPIONI
    matematica = motore.get(f"maths_alone/{nome}")
    matematica = matematica / CAMPIONI if matematica is not None else None
    testo_matematica = f"{matematica:.1f}" if matematica is not None else "—"
    a = motore.get(f"muParser_a_parse_every_sample/{nome}")
    b = motore.get(f"muParser_b_parse_once/{nome}")
    controllo = motore[f"ControllaFunzione/{nome}"]
    if a is None:
        print(f"| `{nome}` | {nostro:.1f} | {testo_matematica} | — | — | — | — | — | {controllo:.0f} |")
        continue
    a, b = a / CAMPIONI, b / CAMPIONI
    rapporti_a.append(a / nostro)
    rapporti_b.append(nostro / b)
    testo_floor = "—"
    if matematica is not None:
        testo_floor = f"{matematica / b:.1f}×"
        if matematica / b > 3:
            sopra_tre.append(nome)
    print(f"| `{nome}` | {nostro:.1f} | {testo_matematica} | {a:.0f} | {b:.1f} | {a / nostro:.0f}× "
          f"| {nostro / b:.1f}× | {testo_floor} | {controllo:.0f} |")
print()
print(f"Median over the table: muParser (a) / ours = {statistics.median(rapporti_a):.0f}×, "
      f"ours / muParser (b) = {statistics.median(rapporti_b):.1f}×.")
print()
print(f"Rows whose extended-precision library calls alone take more than 3× muParser (b): "
      f"{len(sopra_tre)} of {len(rapporti_b)} ({', '.join(sopra_tre)}).")

if len(sys.argv) > 2:
    piano = mediane(sys.argv[2])
    print()
    print("| whole plot | median |")
    print("|---|---:|")
    for nome, t in piano.items():
        print(f"| `{nome}` | {t / 1e3:.0f} µs |")
