"""offset, in Python over the C interface: moves every entity of the selection the host handed
over by (DX, DY) and writes the selection back in its new place, the same bytes as the C++
example of the same name.

Usage: python3 offset.py JWC_TEMP.TXT DX DY
On any failure the file is left as it was, which the host takes as a cancel.
"""
import re
import sys

import vorn

# A whole argument as a number, full stop decimals, as the C++ example reads it.
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|-?(inf|infinity|nan)", re.IGNORECASE)


def offset(model, dx, dy):
    """Moves the points of every entry, as the library names them for each kind; directions
    (a text's x2, y2), radii, scales and angles stay."""
    for entry in model:
        entry.points = [(x + dx, y + dy) for x, y in entry.points]


def main(argv):
    if len(argv) != 4 or not all(NUMBER.fullmatch(a) for a in argv[2:]):
        print("usage: offset JWC_TEMP.TXT DX DY", file=sys.stderr)
        return 2
    try:
        with vorn.read(argv[1]) as model:
            offset(model, float(argv[2]), float(argv[3]))
            # The host deletes the selection and draws only what comes back: nothing may be
            # lost, the lines after a NUL that cut the read short and block references (which
            # cannot be written back) included.
            model.write(argv[1], refuse_nul_cut=True, refuse_blocks=True, refuse_losses=True)
        return 0
    except vorn.VornError as error:  # why the read or the save failed, or the verdict
        print(f"offset: {error}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
