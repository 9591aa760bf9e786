"""offset, in Python over the C interface: moves every entity of the selection the host handed
over by (DX, DY) and writes the selection back in its new place, the same bytes as the C++
example of the same name.

Usage: python3 offset.py JWC_TEMP.TXT DX DY
On any failure the file is left as it was, which the host takes as a cancel.
"""
import os
import re
import sys

import vorn

# Where the points stand in an entry's geometry, as (x, y) index pairs per kind. Vectors (a
# text's x2, y2), radii, scales and angles do not move.
POINTS = {
    vorn.LINE: [(1, 2), (3, 4)], vorn.CIRCLE: [(0, 1)], vorn.ARC: [(0, 1)], vorn.TEXT: [(6, 7)],
    vorn.POINT: [(0, 1)], vorn.MARK: [(0, 1)], vorn.DIM: [(1, 2), (3, 4), (11, 12)],
    vorn.BLOCK: [(0, 1)], vorn.SOLID2: [(1, 2), (3, 4)], vorn.SOLID3: [(1, 2), (3, 4), (5, 6)],
    vorn.SOLID4: [(1, 2), (3, 4), (5, 6), (7, 8)], vorn.SOLIDC: [(1, 2)], vorn.SOLIDE: [(1, 2)],
    vorn.SOLIDO: [(1, 2)], vorn.SOLIDG: [(1, 2)],
}

# A whole argument as a number, full stop decimals, as the C++ example reads it.
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|-?(inf|infinity|nan)", re.IGNORECASE)


def offset(model, dx, dy):
    for index in range(len(model)):
        values = model.geometry(index)
        for x, y in POINTS[model.kind(index)]:
            values[x] += dx
            values[y] += dy
        model.set_geometry(index, values)


def main(argv):
    if len(argv) != 4 or not all(NUMBER.fullmatch(a) for a in argv[2:]):
        print("usage: offset JWC_TEMP.TXT DX DY", file=sys.stderr)
        return 2
    path = os.fsencode(argv[1])
    with vorn.Model() as model:
        try:
            read = model.read_file(path)
        except vorn.VornError as error:
            if error.status == vorn.E_TEXT:  # bytes that are no UTF-8 name no file
                print("usage: offset JWC_TEMP.TXT DX DY", file=sys.stderr)
                return 2
            print(f"offset: cannot read {argv[1]}", file=sys.stderr)
            return 1
        # Only part of the selection was read: writing it back would delete the rest.
        if read.nul_line > 0:
            print(f"offset: a NUL on line {read.nul_line} cuts {argv[1]} short", file=sys.stderr)
            return 1
        offset(model, float(argv[2]), float(argv[3]))
        # The host deletes the selection and draws only what comes back: nothing may be lost,
        # block references (which cannot be written back) included.
        try:
            model.write_file(path, refuse_blocks=True, refuse_losses=True)
        except vorn.VornError as error:
            if error.report is None:
                print(f"offset: cannot write {argv[1]}: {model.save_text()}", file=sys.stderr)
            else:
                print(f"offset: {error.report.text}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
