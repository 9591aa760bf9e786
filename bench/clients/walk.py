"""The walk of bench/capi/Walk.c in Python, over the package vorn: every field of every entry
(kind, attributes, numbers, texts), timed alone after the read, best of RUNS. --bulk reads the
same fields a kind at a time (every number of a kind in one call) instead of entry by entry.

Usage: walk.py FILE RUNS [--bulk]
Prints: best seconds, the sum of the numbers, the sum of the integers, the text bytes.
"""
import sys
import time

import vorn

TEXT_KINDS = {vorn.Kind.TEXT, vorn.Kind.DIM}


def walk(model):
    """Entry by entry, as a tool reads a drawing."""
    numbers, integers, text = 0.0, 0, 0
    for entry in model:
        kind = entry.kind
        integers += kind + sum(entry.attr)
        numbers += sum(entry.geometry)
        if kind in TEXT_KINDS:
            text += len(entry.content.encode()) + len(entry.font.encode())
        elif kind == vorn.Kind.BLOCK:
            text += len(entry.content.encode())
    return numbers, integers, text


def total(values):
    """The sum of a bulk result, a numpy array."""
    return values.sum().item()


def bulk(model):
    """A kind at a time: the kinds and attributes of every entry, every number and text of each
    kind, each in one call."""
    integers = total(model.kinds()) + total(model.attributes())
    numbers, text = 0.0, 0
    for kind in vorn.Kind:
        numbers += total(model.numbers(kind))
        for field in vorn.kind_texts(kind):
            text += len("".join(model.texts(kind, field)).encode())
    return numbers, integers, text


def main(argv):
    path, runs = argv[1], int(argv[2])
    how = bulk if "--bulk" in argv[3:] else walk
    best, sums = float("inf"), None
    for _ in range(max(runs, 1)):
        # A model read afresh for each run, as a tool walks it once; only the walk is timed.
        with vorn.read(path) as model:
            start = time.perf_counter()
            sums = how(model)
            best = min(best, time.perf_counter() - start)
    numbers, integers, text = sums
    print(f"{best:.4f} {numbers!r} {integers} {text}")


if __name__ == "__main__":
    main(sys.argv)
