"""What a tool that builds a drawing entry by entry pays in Python, over the package vorn: N
appends into an empty model, each followed by a read of the new entry, and then a transform
of one entry N times, for each N given. The work of each is in proportion to the entries it
touches, so the time per append and per transform stays the same as N grows.

Usage: appends.py N [N ...]
Prints, per N: the seconds of the appends and of the transforms, and the microseconds of one of
each; last, how many times the time per append at the largest N is that at the smallest.
"""
import sys
import time

import vorn


def appends(count):
    with vorn.Model() as model:
        start = time.perf_counter()
        for k in range(count):
            line = model.append(vorn.Kind.LINE, [k, 0, k, 1])
            assert line.x1 == k
        appended = time.perf_counter() - start
        move = vorn.Matrix.move(1, 0)
        start = time.perf_counter()
        for k in range(count):
            model.transform(move, [k])
            assert model[k].x1 == k + 1
        transformed = time.perf_counter() - start
        return appended, transformed


def main(argv):
    sizes = [int(n) for n in argv[1:]] or [10**4, 2 * 10**4, 4 * 10**4]
    print(f"{'entries':>9} {'append s':>10} {'append us':>10} {'transform s':>12} "
          f"{'transform us':>13}")
    each = []
    for count in sizes:
        appended, transformed = appends(count)
        each.append(appended / count)
        print(f"{count:>9} {appended:>10.3f} {1e6 * appended / count:>10.1f} "
              f"{transformed:>12.3f} {1e6 * transformed / count:>13.1f}")
    print(f"an append at {sizes[-1]} entries costs {each[-1] / each[0]:.2f} times one at "
          f"{sizes[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
