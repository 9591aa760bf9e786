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

USAGE = "usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2"
# A whole argument as a number, full stop decimals, as the C++ example reads it.
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|-?(inf|infinity|nan)", re.IGNORECASE)


def main(argv):
    if len(argv) != 6 or not all(NUMBER.fullmatch(a) for a in argv[2:]):
        print(USAGE, file=sys.stderr)
        return 2
    # Points that coincide give the identity, points out of range no finite map: no mirror.
    m = vorn.Matrix.mirror(*map(float, argv[2:]))
    if not (m.a * m.d - m.b * m.c < 0 and math.isfinite(m.e) and math.isfinite(m.f)):
        print("mirror: the points give no line to mirror about", file=sys.stderr)
        return 2
    path = argv[1]
    with vorn.Model() as model:
        try:
            model.read_file(path)
        except vorn.ReadError:
            print(f"mirror: cannot read {argv[1]}", file=sys.stderr)
            return 1
        except vorn.VornError:  # bytes that are no UTF-8 name no file
            print(USAGE, file=sys.stderr)
            return 2
        # Every kind follows the mirror as a drawing does; what cannot (a mark under a map that
        # is no similarity) is said, and the rest is written all the same. Block references,
        # which have no angle to turn, are the write-back's to refuse.
        mirrored = model.transform(m)
        if mirrored.text:
            print(f"mirror: {mirrored.text}", file=sys.stderr)
        # The host deletes the selection and draws only what comes back: nothing may be lost,
        # the lines after a NUL that cut the read short and block references (which cannot be
        # written back) included. The verdict says what stood in the way.
        try:
            model.write(path, refuse_nul_cut=True, refuse_blocks=True, refuse_losses=True)
        except vorn.RefusedError as error:
            print(f"mirror: {error.report.verdict}", file=sys.stderr)
            return 1
        except vorn.WriteError as error:
            print(f"mirror: cannot write {argv[1]}: {error.report.save_text}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
