#!/usr/bin/env python3
"""Writes the seeds of fuzz_studio into tests/fuzz/corpus/studio.

Each seed is a range, given as centre and width in decimals, and a function
text, in the byte layout described at the top of fuzz_studio.cpp: the
centre's digits (int32), its power of ten, the width's digits (uint32), its
power of ten, then the text. A file is named after its content, as libFuzzer
names the inputs it keeps, so running this again changes nothing.
    python3 tests/fuzz/semi_studio.py
"""
import hashlib
import pathlib
import struct
from decimal import Decimal

# (text, centre, width): the study's own cases, the functions whose gaps,
# jumps and guards shape the study, and ranges from a sliver to the largest
# the fuzz target allows, near 0 and far from it.
SEMI = [
    ("X*X", "0", "10"),
    ("X*X", "1", "0.000001"),
    ("X^(3)", "0", "2"),
    ("X^(3)-3*X", "0", "5"),
    ("X^(3)-3*X", "0", "0.0000002"),
    ("SIN(X)/X", "0", "20"),
    ("SIN(X)/X", "0", "0.000002"),
    ("SIN(X)/X", "1000000000", "100"),
    ("X*SIN(X)/X", "0", "4"),
    ("1/X", "0", "20"),
    ("1/X", "0.5", "1"),
    ("X^(-1)", "0.5", "3"),
    ("(X-1)^(-2)", "0.5", "3"),
    ("1/(X-1)/(X-1)", "0.5", "5"),
    ("TAN(X)", "0", "10"),
    ("TAN(X)", "1.5707963", "0.001"),
    ("TAN(X)", "0", "1000"),
    ("1/SIN(X)", "0", "20"),
    ("1/SIN(X)", "0", "700"),
    ("LN(X)", "1", "4"),
    ("LN(X)", "0", "0.000000001"),
    ("LOG(X)", "0.00001", "0.0001"),
    ("X+1/X", "0", "8"),
    ("(X*X-1)/(X-2)", "2", "10"),
    ("TRONCA(X)", "0.5", "5"),
    ("TRONCA(X)", "0", "1000000000"),
    ("TRONCA(X)-0.5", "1", "2"),
    ("X/ABS(X)", "0", "2"),
    ("SQRT(ABS(X))", "0", "2"),
    ("SQRT(X)", "1.5", "5"),
    ("(X)^(2/3)", "0", "2"),
    ("ARCCOS(X)", "0", "3"),
    ("ARCTANH(X)", "0", "3"),
    ("EXP(1/X)", "0", "2"),
    ("SIN(1/X)", "0", "2"),
    ("SIN(1/X)", "0.01", "0.02"),
    ("COS(X)", "0", "20"),
    ("SIN(X)*EXP(X/(5))", "0", "20"),
    ("SIN(100*X)", "0", "20"),
    ("SIN(X)", "1000000000", "1000"),
    ("(X-1)*(X-1)", "0", "4"),
    ("X*X+0.0000001", "0", "2"),
    ("FACT(X)", "0", "20"),
    ("X", "-1000000000", "0.000000001"),
]


def cifre_e_potenza(decimale, con_segno):
    """The digits and the power of ten of a decimal, as the header holds them."""
    d = Decimal(decimale).normalize()
    segno, cifre, esponente = d.as_tuple()
    n = int("".join(map(str, cifre))) * (-1 if segno else 1)
    # normalize() writes 1000 as 1E+3: digits and power as short as can be.
    limite = (-(2**31), 2**31 - 1) if con_segno else (0, 2**32 - 1)
    if not (limite[0] <= n <= limite[1] and -18 <= esponente <= 13):
        raise ValueError(f"{decimale} does not fit the header")
    return n, (esponente + 18) % 32


def seme(testo, centro, larghezza):
    nc, pc = cifre_e_potenza(centro, True)
    nl, pl = cifre_e_potenza(larghezza, False)
    return struct.pack("<iBIB", nc, pc, nl, pl) + testo.encode("ascii")


def main():
    cartella = pathlib.Path(__file__).resolve().parent / "corpus" / "studio"
    cartella.mkdir(parents=True, exist_ok=True)
    for testo, centro, larghezza in SEMI:
        dati = seme(testo, centro, larghezza)
        (cartella / hashlib.sha1(dati).hexdigest()[:16]).write_bytes(dati)


if __name__ == "__main__":
    main()
