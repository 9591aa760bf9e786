"""mirror, in Python over the C interface: mirrors every entity of the selection the host handed
over about the line through (X1, Y1) and (X2, Y2) and writes the selection back, the same bytes
as the C++ example of the same name.

Usage: python3 mirror.py JWC_TEMP.TXT X1 Y1 X2 Y2
On any failure the file is left as it was, which the host takes as a cancel.
"""
import math
import re
import sys

import vorn

# A whole argument as a number, full stop decimals, as the C++ example reads it.
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|-?(inf|infinity|nan)", re.IGNORECASE)


def main(argv):
    if len(argv) != 6 or not all(NUMBER.fullmatch(a) for a in argv[2:]):
        print("usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2", file=sys.stderr)
        return 2
    # Points that coincide give the identity, points out of range no finite map: no mirror.
    m = vorn.Matrix.mirror(*map(float, argv[2:]))
    if not (m.a * m.d - m.b * m.c < 0 and math.isfinite(m.e) and math.isfinite(m.f)):
        print("mirror: the points give no line to mirror about", file=sys.stderr)
        return 2
    try:
        with vorn.read(argv[1]) as model:
            # Every kind follows the mirror as a drawing does; what cannot (a mark under a map
            # that is no similarity) is said, and the rest is written all the same.
            mirrored = model.transform(m)
            if mirrored.text:
                print(f"mirror: {mirrored.text}", file=sys.stderr)
            # The host deletes the selection and draws only what comes back: nothing may be
            # lost, the lines after a NUL that cut the read short and block references (which
            # cannot be written back) included.
            model.write(argv[1], refuse_nul_cut=True, refuse_blocks=True, refuse_losses=True)
        return 0
    except vorn.VornError as error:  # why the read or the save failed, or the verdict
        print(f"mirror: {error}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
