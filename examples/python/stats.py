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
    attrs = model.attributes()
    groups, layers = (attrs[:, vorn.Attr.index_of(name)] for name in ("layer_group", "layer"))
    per_kind = collections.Counter(model.kinds().tolist())
    per_layer = collections.Counter(zip(groups.tolist(), layers.tolist()))
    lines = [f"{vorn.Kind(kind).label} {n}" for kind, n in sorted(per_kind.items())]
    for (group, layer), n in sorted(per_layer.items()):
        # A read gives layers 0..15 in groups 0..15, each with its name or "".
        name = model.layer_name(group, layer)
        lines.append(f"layer {group:x}-{layer:x} {n}" + (f' "{name}"' if name else ""))
    return lines


def main(argv):
    if len(argv) != 2:
        print("usage: stats JWC_TEMP.TXT", file=sys.stderr)
        return 2
    try:
        model = vorn.read(argv[1])
    except vorn.VornError as error:
        print(f"stats: {error}", file=sys.stderr)
        return 1
    with model:
        for line in stats(model):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
