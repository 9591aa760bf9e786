#!/usr/bin/env python3
"""Writes a large, realistic exchange file for the benchmarks.

usage: generate.py [--entities N] [--encoding sjis|utf8] [--seed S] OUT

The file looks like what the host hands over for a big selection: the header lines, then
N entities of mixed kinds (lines, polylines, circles, arcs, texts of every kind with Japanese
contents, 2.5D texts of every class, points, marks, dimensions, block references, solids of
every form), each preceded now and then by the attribute lines that change its layer group,
layer, colour, line type, width, text size, base point, font or marks. Coordinates are mostly
short decimals, some carry the full 15 to 17 significant digits. The same seed gives the same
bytes. Shift-JIS files have CR LF line ends and no mark; UTF-8 files begin with EF BB BF.
"""
import argparse
import random
import sys

WORDS = ["敷地境界線", "道路中心線", "隣地境界", "建物", "駐車場", "階段", "玄関", "ＧＬ",
         "ＦＬ＋", "植栽", "擁壁", "側溝", "排水桝", "給水管", "電柱", "既存建物", "計画建物",
         "北", "Ｎｏ．", "ｍ", "凡例", "縮尺", "平面図", "配置図", "Ａ－Ａ断面", "通り芯"]
FONTS = ["<ＭＳ ゴシック>", "<ＭＳ 明朝>", "<ＭＳ Ｐゴシック>", "<Arial>"]
TEXT_WORDS = ["ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz"]


class Writer:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.entities = 0

    def num(self, lo=-50000.0, hi=50000.0):
        r = self.rng.random()
        v = self.rng.uniform(lo, hi)
        if r < 0.25:
            return str(int(v))
        if r < 0.8:
            text = f"{v:.{self.rng.randint(1, 4)}f}".rstrip("0").rstrip(".")
            return text if text not in ("-0", "") else "0"
        return repr(v)  # the full shortest form: 15 to 17 significant digits

    def small(self, lo=0.0, hi=100.0):
        return f"{self.rng.uniform(lo, hi):.3f}".rstrip("0").rstrip(".")

    def metres(self):
        return f"{self.rng.uniform(0.1, 60):.{self.rng.randint(1, 3)}f}"

    def emit(self, line):
        self.lines.append(line)

    def header(self):
        emit = self.emit
        emit("file=C:\\drw\\図面\\敷地計画 第2案.drw")
        emit("hk 0")
        emit("hs " + " ".join(["100"] * 16))
        emit("hzs 841 594")
        emit("hcw 2 2.5 3 4 5 6 7 8 9 10")
        emit("hch 2 2.5 3 4 5 6 7 8 9 10")
        emit("hcd 0 0 0 0.5 0.5 0.5 1 1 1 1")
        emit("hcc 1 2 3 4 5 6 7 8 9 10")
        emit("hn -50000 -50000 50000 50000")
        for g in range(16):
            emit(f"lg{g:X} 2")
            emit(f"lgn {self.rng.choice(WORDS)}")
        emit("lg0")
        emit("ly0")
        emit("lc1")
        emit("lt1")
        emit("lw0")
        emit("cn1")
        emit("cc0")
        emit(f'cn"${FONTS[0]}')

    # ---- attribute changes before an entity
    def attributes(self, text=False, solid=False, point=False):
        rng, emit = self.rng, self.emit
        if rng.random() < 0.02:
            emit(f"lg{rng.randrange(16):X}")
        if rng.random() < 0.08:
            emit(f"ly{rng.randrange(16):X}")
        if solid:
            if rng.random() < 0.5:
                emit(f"lc10 {rng.randrange(0x1000000)}")
            else:
                emit(f"lc{rng.randint(1, 9)}")
        elif point:
            if rng.random() < 0.3:
                emit(f"pn{rng.randint(1, 9)}")
        elif rng.random() < 0.1:
            emit(f"lc{rng.randint(1, 9)}")
        if rng.random() < 0.05:
            emit(f"lt{rng.randint(1, 9)}")
        if rng.random() < 0.03:
            emit(f"lw{rng.choice([0, 1, 2, 3, 5, 10])}")
        if text:
            r = rng.random()
            if r < 0.1:
                emit(f"cn{rng.randint(1, 10)}")
            elif r < 0.13:
                emit(f"cn0 {self.small(1, 10)} {self.small(1, 10)} {self.small(0, 2)} {rng.randint(1, 9)}")
            if rng.random() < 0.05:
                emit(f"cc{rng.randint(0, 8)}")
            if rng.random() < 0.02:
                emit(f'cn"${rng.choice(FONTS)}')
        if rng.random() < 0.01:
            emit(f"z{rng.randint(1, 5)}")
        if rng.random() < 0.005:
            emit(f"hhp{rng.randint(1, 99)}{rng.choice(['', 'ln', 'ci'])}")

    # ---- entities
    def line(self):
        self.attributes()
        self.emit(f"{self.num()} {self.num()} {self.num()} {self.num()}")
        self.entities += 1

    def polyline(self, budget):
        self.attributes()
        self.emit("pl")
        x, y = self.num(), self.num()
        for _ in range(min(budget, self.rng.randint(2, 12))):
            nx, ny = self.num(), self.num()
            self.emit(f"{x} {y} {nx} {ny}")
            x, y = nx, ny
            self.entities += 1
        self.emit("#")

    def circle(self):
        self.attributes()
        self.emit(f"ci {self.num()} {self.num()} {self.small(0.5, 5000)}")
        self.entities += 1

    def arc(self):
        self.attributes()
        self.emit(f"ci {self.num()} {self.num()} {self.small(0.5, 5000)} {self.small(0, 360)} "
                  f"{self.small(0, 360)} {self.rng.choice(['1', '1', '0.5', '2'])} {self.small(0, 90)}")
        self.entities += 1

    def text_points(self):
        return f"{self.num()} {self.num()} {self.small(1, 300)} {self.small(-50, 50)}"

    def text(self):
        self.attributes(text=True)
        words = " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(1, 3)))
        if self.rng.random() < 0.3:
            words += f" {self.metres()}"
        self.emit(f'{self.rng.choice(TEXT_WORDS)} {self.text_points()} "{words}')
        self.entities += 1

    def text25d(self):
        self.attributes(text=True)
        rng = self.rng
        kind = rng.randrange(4)
        if kind == 0:  # V/H
            fields = [self.metres() for _ in range(rng.randint(1, 2))]
            content = ",".join(fields) + rng.choice("VvHh")
        elif kind == 1:  # D/T
            fields = [self.metres() for _ in range(rng.randint(1, 4))]
            content = ",".join(fields) + rng.choice("DdTt")
        elif kind == 2:  # G
            fields = [self.metres()] + [str(rng.randint(0, 9)) for _ in range(rng.randint(0, 3))]
            content = ",".join(fields) + rng.choice("Gg")
        else:  # plain, up to eleven fields, some with blanks around the commas
            fields = [self.metres() for _ in range(rng.randint(1, 11))]
            content = (", " if rng.random() < 0.2 else ",").join(fields)
        self.emit(f'c2 {self.text_points()} "{content}')
        self.entities += 1

    def point(self):
        self.attributes(point=True)
        if self.rng.random() < 0.6:
            self.emit(f"pt {self.num()} {self.num()}")
        else:
            self.emit(f"pt {self.num()} {self.num()} {self.small(0.5, 3)} {self.small(0, 360)} "
                      f"{self.rng.randint(-7, 11)}")
        self.entities += 1

    def dimension(self):
        self.attributes(text=True)
        x1, y1, x2 = self.num(), self.num(), self.num()
        self.emit("msg")
        self.emit(f"{x1} {y1} {x2} {y1}")
        text = "" if self.rng.random() < 0.2 else f"{self.rng.randint(100, 99999):,}"
        self.emit(f'cs {self.num()} {self.num()} {self.small(1, 300)} 0 "{text}')
        self.entities += 1

    def block(self):
        self.attributes()
        self.emit(f"BL {self.num()} {self.num()} {self.rng.choice(['窓', '扉', 'car', 'tree'])}")
        self.entities += 1

    def solid(self):
        self.attributes(solid=True)
        corners = self.rng.choice([2, 3, 4])
        self.emit("sl " + " ".join(self.num() for _ in range(corners * 2)))
        self.entities += 1

    def circular_solid(self):
        self.attributes(solid=True)
        word = self.rng.choice(["sc", "se", "so", "sg"])
        r = float(self.small(10, 5000))
        head = f"{word} {self.num()} {self.num()} {r} 1 0 {self.small(0, 360)} {self.small(0, 360)}"
        if word == "sc":
            self.emit(f"{head} {self.rng.choice([-1, 0, 5, 100])}")
        elif word == "se":
            self.emit(f"{head} {self.rng.choice([0, 100])}")
        else:
            self.emit(f"{head} {r * self.rng.uniform(0.1, 0.9):.2f}")
        self.entities += 1


# Share of each kind among the entities, roughly as in a site plan.
KINDS = [("line", 36), ("polyline", 14), ("circle", 6), ("arc", 5), ("text", 10),
         ("text25d", 12), ("point", 4), ("dimension", 5), ("block", 1), ("solid", 5),
         ("circular_solid", 2)]


def generate(entities, seed):
    rng = random.Random(seed)
    w = Writer(rng)
    w.header()
    names = [k for k, _ in KINDS]
    weights = [p for _, p in KINDS]
    while w.entities < entities:
        kind = rng.choices(names, weights)[0]
        if kind == "polyline":
            w.polyline(entities - w.entities)
        else:
            getattr(w, kind)()
    return w.lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--entities", type=int, default=10000)
    parser.add_argument("--encoding", choices=["sjis", "utf8"], default="sjis")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("out")
    args = parser.parse_args()
    text = "\r\n".join(generate(args.entities, args.seed)) + "\r\n"
    data = text.encode("cp932") if args.encoding == "sjis" else b"\xef\xbb\xbf" + text.encode("utf-8")
    with open(args.out, "wb") as f:
        f.write(data)
    print(f"{args.out}: {args.entities} entities, {len(data)} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
