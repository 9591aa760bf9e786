#!/usr/bin/env python3
"""The pictures of vorn-cli render and diff, drawn by headless Chromium and looked at.

Usage: BrowserTest.py CHROMIUM FIXTURE... -- COMMAND...

COMMAND starts vorn-cli. Each entity kind is drawn alone in a cell of its own, and the picture
Chromium makes of it is read back (a PNG read with zlib alone): there is ink where each entity
is, in its colour, and none where none is; a highlighted entry is magenta; a black background
is black. Each FIXTURE is drawn whole: ink where its entities are, none in its empty corner.
Exit status 77 (skipped) when CHROMIUM is empty or not found.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SKIPPED = 77


def read_png(data):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, f"PNG form {header}"
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = prev[i]
            c = prev[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        prev = line
    return width, height, rows


class Picture:
    """A rendered SVG and Chromium's PNG of it, with the drawing's coordinates mapped to pixels."""

    def __init__(self, svg, png):
        box = re.search(rb'width="(\d+)" height="(\d+)" viewBox="([^"]+)"', svg)
        self.w, self.h = int(box.group(1)), int(box.group(2))
        self.vx, self.vy, self.vw, self.vh = map(float, box.group(3).split())
        width, height, self.rows = read_png(png)
        assert (width, height) == (self.w, self.h), f"PNG {width}x{height}, SVG {self.w}x{self.h}"
        self.background = self.rows[0][0]

    def pixel(self, x, y):
        """The pixel of the drawing's point (x, y): y is up in the drawing, down on the screen."""
        return (int((x - self.vx) / self.vw * self.w), int((-y - self.vy) / self.vh * self.h))

    def around(self, x, y, r=2):
        px, py = self.pixel(x, y)
        return [self.rows[j][i] for j in range(max(py - r, 0), min(py + r + 1, self.h))
                for i in range(max(px - r, 0), min(px + r + 1, self.w))]

    def ink(self, x, y, r=2):
        return any(max(abs(a - b) for a, b in zip(c, self.background)) > 60
                   for c in self.around(x, y, r))

    def colour(self, x, y, rgb, r=2):
        return any(max(abs(a - b) for a, b in zip(c, rgb)) <= 40 for c in self.around(x, y, r))


def render(cli, folder, chromium, name, *args, size=(800, 300)):
    svg_path = os.path.join(folder, name + ".svg")
    png_path = os.path.join(folder, name + ".png")
    done = subprocess.run(cli + [*args, "--size", f"{size[0]},{size[1]}", "-o", svg_path],
                          capture_output=True, timeout=60)
    if done.returncode not in (0, 1):
        raise AssertionError(f"vorn-cli {args}: exit {done.returncode}: {done.stderr!r}")
    command = [chromium, "--headless", "--disable-gpu", "--hide-scrollbars", "--mute-audio",
               f"--user-data-dir={os.path.join(folder, 'profile')}",
               f"--screenshot={png_path}", f"--window-size={size[0]},{size[1]}",
               "file://" + svg_path]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    subprocess.run(command, capture_output=True, timeout=120, check=True)
    with open(svg_path, "rb") as f, open(png_path, "rb") as g:
        return Picture(f.read(), g.read())


# Every kind alone in a cell of 100 units, with its colour: pen colours from the host's screen
# colours (3 green, 4 olive, 5 purple, 6 blue), solid colour values red in the lowest byte.
EVERY_KIND_APART = "\n".join([
    "lg0", "ly0", "lw3",
    "lc3", "10 50 90 50",
    "lc6", "ci 150 50 30",
    "lc5", "ci 250 50 30 0 90 1 0",
    "cn0 8 20 2 4", "ch 310 40 1 0 \"WWW",
    "pn6", "pt 450 50",
    "pn5", "pt 550 50 2 0 3",
    "lc3", "msg", "610 20 690 20", "cs 640 30 1 0 \"50",
    "BL 750 50 door",
    "lc10 255", "sl 10 150 90 150",
    "lc10 65280", "sl 110 120 190 120 150 180",
    "lc10 16711680", "sl 210 120 290 120 290 180 210 180",
    "lc10 65535", "sc 350 150 30 1 0 0 90 5",
    "lc6", "se 450 150 30 1 0 0 360 0",
    "lc10 16711935", "so 550 150 30 1 0 0 360 15",
    "lc3", "sg 650 150 30 1 0 0 180 15",
    "lc2", "710 110 790 190",
]) + "\n"

GREEN, BLUE, PURPLE, OLIVE = (0, 192, 0), (0, 0, 255), (192, 0, 192), (192, 192, 0)
# (what, x, y, colour or None for ink of any colour) where ink must be ...
INK = [("line", 50, 50, GREEN), ("circle", 180, 50, BLUE),
       ("arc", 250 + 21.2132, 50 + 21.2132, PURPLE), ("point", 450, 50, BLUE),
       ("mark", 550, 50, PURPLE), ("dimension line", 650, 20, GREEN),
       ("block", 750, 50, None), ("two-corner solid", 50, 150, (255, 0, 0)),
       ("three-corner solid", 150, 140, (0, 255, 0)), ("four-corner solid", 250, 150, BLUE),
       ("sc sector", 360, 160, (255, 255, 0)), ("se ellipse", 450, 150, BLUE),
       ("so ring", 572, 150, (255, 0, 255)), ("sg half ring", 650, 172, GREEN),
       ("black line", 750, 150, (0, 0, 0))]
# ... and where it must not be: centres, the other side of a piece, the gaps between cells.
NO_INK = [("circle's centre", 150, 50), ("arc's other quadrant", 250 - 21, 50 - 21),
          ("sector's other quadrant", 340, 140), ("ring's hole", 550, 150),
          ("half ring's other half", 650, 128), ("above the text", 324, 85),
          ("between the rows", 400, 100), ("between the cells", 100, 80),
          ("below the dimension", 650, 5)]


def check_every_kind(cli, folder, chromium, failures):
    path = os.path.join(folder, "apart.txt")
    with open(path, "w") as f:
        f.write(EVERY_KIND_APART)
    p = render(cli, folder, chromium, "apart", "render", path)
    for what, x, y, rgb in INK:
        if rgb is None:
            ok = p.ink(x, y, 4)
        else:
            ok = p.colour(x, y, rgb)
        if not ok:
            failures.append(f"{what}: no {'ink' if rgb is None else rgb} at ({x}, {y}) "
                            f"(pixel {p.pixel(x, y)}: {p.around(x, y, 0)})")
    # The text: ink inside its box 310..338 by 40..60, olive.
    if not any(p.colour(x, y, OLIVE, 0) for x in range(311, 338) for y in range(41, 60, 2)):
        failures.append("text: no olive ink in its box")
    if not any(p.ink(x, y, 0) for x in range(630, 660) for y in range(31, 48, 2)):
        failures.append("dimension text: no ink in its box")
    for what, x, y in NO_INK:
        if p.ink(x, y):
            failures.append(f"{what}: ink at ({x}, {y}): {p.around(x, y, 0)}")
    if p.background != (255, 255, 255):
        failures.append(f"the background is {p.background}, not white")

    # Entry 1, the circle, highlighted; a black background draws the black pen white.
    p = render(cli, folder, chromium, "selected", "render", path, "--select", "1",
               "--background", "black")
    if p.background != (0, 0, 0):
        failures.append(f"the black background is {p.background}")
    if not p.colour(180, 50, (255, 0, 255)):
        failures.append("the highlighted circle is not magenta")
    if not p.colour(50, 50, GREEN):
        failures.append("the line is not green on black")
    if not p.colour(750, 150, (255, 255, 255)):
        failures.append("the black pen is not white on black")


def check_diff(cli, folder, chromium, failures):
    a, b = os.path.join(folder, "a.txt"), os.path.join(folder, "b.txt")
    with open(a, "w") as f:
        f.write("lc3\n0 0 100 0\nci 50 50 20\n")
    with open(b, "w") as f:
        f.write("lc3\n0 0 100 0\n0 100 100 100\n")
    p = render(cli, folder, chromium, "diff", "diff", a, b)
    for what, x, y, rgb in [("unchanged line", 50, 0, (160, 160, 160)),
                            ("removed circle", 70, 50, (255, 0, 0)),
                            ("added line", 50, 100, (0, 192, 0))]:
        if not p.colour(x, y, rgb):
            failures.append(f"diff picture: the {what} is not {rgb}: {p.around(x, y, 0)}")


def check_fixture(cli, folder, chromium, fixture, failures):
    p = render(cli, folder, chromium, "fixture", "render", fixture)
    name = os.path.basename(fixture)
    # The first line runs from (0, 0) to (100, 0); the texts and solids lie below y = 60 and
    # left of x = 60, the 2.5D text at (100, 50): nothing stands around (75, 80).
    for what, x, y in [("the line's end", 95, 0), ("the circle's top", 50, 75),
                       ("the sg ring's rim", -1.5 - 5 * 0.866, 2.25 - 5 * 0.5)]:
        if not p.ink(x, y, 3):
            failures.append(f"{name}: no ink at {what} ({x}, {y})")
    if p.ink(85, 85, 3):
        failures.append(f"{name}: ink at (85, 85), where nothing is")


def main():
    if "--" not in sys.argv or len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    split = sys.argv.index("--")
    chromium, fixtures, cli = sys.argv[1], sys.argv[2:split], sys.argv[split + 1:]
    found = shutil.which(chromium) if chromium else None
    if not found:
        print("SKIPPED: Chromium was not found (Debian's package chromium draws the pictures; "
              "scripts/setup installs it)")
        return SKIPPED
    failures = []
    with tempfile.TemporaryDirectory(prefix="vorn-browser-") as folder:
        check_every_kind(cli, folder, found, failures)
        check_diff(cli, folder, found, failures)
        for fixture in fixtures:
            check_fixture(cli, folder, found, fixture, failures)
    for failure in failures:
        print("FAILED: " + failure)
    print(f"browser: {'failed' if failures else 'passed'} ({len(failures)} failed checks)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
