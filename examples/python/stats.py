"""stats, in Python over the C interface: counts the entities of the selection the host handed
over, per kind and per layer, and leaves the file as it is; it prints what the C++ example of
the same name prints.

Usage: python3 stats.py JWC_TEMP.TXT
"""
import collections
import sys

import vorn


def stats(model):
    """The lines the C++ example prints, without their line ends."""
    per_kind, per_layer = collections.Counter(), collections.Counter()
    for entry in model:
        attr = entry.attr
        per_kind[entry.kind] += 1
        per_layer[(attr.layer_group, attr.layer)] += 1
    lines = [f"{kind.label} {n}" for kind, n in sorted(per_kind.items())]
    for (group, layer), n in sorted(per_layer.items()):
        line = f"layer {group & 0xFFFFFFFF:x}-{layer & 0xFFFFFFFF:x} {n}"
        # Layers the reader gives are 0..15 in groups 0..15; a name is known only for those.
        if 0 <= group <= 15 and 0 <= layer <= 15:
            name = model.layer_name(group, layer)
            if name:
                line += f' "{name}"'
        lines.append(line)
    return lines


def main(argv):
    if len(argv) != 2:
        print("usage: stats JWC_TEMP.TXT", file=sys.stderr)
        return 2
    try:
        model = vorn.read(argv[1])
    except vorn.VornError:
        print(f"stats: cannot read {argv[1]}", file=sys.stderr)
        return 1
    with model:
        for line in stats(model):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
