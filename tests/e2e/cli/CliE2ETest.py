#!/usr/bin/env python3
"""End-to-end tests of vorn-cli, run as a user runs it.

Usage: CliE2ETest.py CASE FIXTURES -- COMMAND...
       CliE2ETest.py --cases posix|windows

COMMAND is how to start vorn-cli (an emulator such as scripts/wine-run may come first). Every
case works in a fresh temporary folder, which is the working folder of the program, and passes
file names relative to it, so the same case runs natively and under Wine. The refusals, which
need no process, are tested in process (cli/CliTest.cpp).

The second form prints the cases that run on that system, one a line: the build makes one test
of each.
"""

import json
import math
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

BOM = b"\xef\xbb\xbf"
# "<ＭＳ ゴシック>", the default font, in the two output encodings.
FONT_UTF8 = b"<\xef\xbc\xad\xef\xbc\xb3 \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf>"
FONT_SJIS = b"<\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e>"

# The typical file: layer group 0, layer 3, text size kind 1 and one 2.5D text in metres.
ROAD_INPUT = b"lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n"


def road_output(font):
    return b"".join(line + b"\r\n" for line in [
        b"hd", b"lg0", b"ly3", b"cn1", b"cc0", b'cn"$' + font, b'c2 100 50 300 0 "1200,3400V'])


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)

    def equal(self, actual, expected, what):
        self.check(actual == expected, f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


class Cli:
    def __init__(self, command, folder):
        self.command = command
        self.folder = folder

    def run(self, *args):
        done = subprocess.run(self.command + list(args), cwd=self.folder, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=120)
        return done.returncode, done.stdout, done.stderr

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()


class Stop(Exception):
    """A check failed that the rest of a case depends on."""


def dump(cli, name, t, what):
    """The model of a file as vorn-cli dump prints it; stops the case, with everything the run
    printed, when it prints no JSON."""
    rc, out, err = cli.run("dump", name)
    t.equal((rc, err), (0, b""), what)
    try:
        return json.loads(out.decode("utf-8"))
    except ValueError as e:
        t.check(False, f"{what} is no JSON ({e}): exit {rc}, output {out[:200]!r}, error {err!r}")
        raise Stop()


def lines(*items):
    return "".join(item + "\n" for item in items).encode("utf-8")


def case_road_utf8(cli, fixtures, t):
    cli.write("JWC_TEMP.TXT", BOM + ROAD_INPUT)
    rc, out, err = cli.run("convert", "JWC_TEMP.TXT", "--all")
    t.equal((rc, out, err), (0, b"", b""), "convert --all")
    t.equal(cli.read("JWC_TEMP.TXT"), BOM + road_output(FONT_UTF8), "file after convert")


def case_road_sjis(cli, fixtures, t):
    cli.write("JWC_TEMP.TXT", ROAD_INPUT)
    rc, out, err = cli.run("convert", "--all", "JWC_TEMP.TXT")
    t.equal((rc, out, err), (0, b"", b""), "convert --all")
    t.equal(cli.read("JWC_TEMP.TXT"), road_output(FONT_SJIS), "file after convert")

    # Japanese contents are decoded from Shift-JIS and written back in it.
    shutil.copy(os.path.join(fixtures, "texts-sjis.txt"), cli.path("texts.txt"))
    rc, out, err = cli.run("convert", "texts.txt", "--select", "2-3", "-o", "-")
    # The 2.5D text of blanks draws nothing: it is left out, and said so.
    t.equal((rc, err), (0, b"vorn-cli: warning: 1 entity by TextShape is left out of the output\n"),
            "convert --select 2-3 -o -")
    t.check(b'c2 0 0 10 0 "1.2,3.4V\r\n' in out, "item 1 is left as it was")
    t.check(b'c2 0 0 10 0 "1500,0\r\n' in out, "item 2 is converted")
    t.check(b'c2 0 0 10 0 "5000,0D\r\n' in out, "item 3 is converted")


def case_list_preview(cli, fixtures, t):
    shutil.copy(os.path.join(fixtures, "texts-sjis.txt"), cli.path("texts.txt"))
    listed = lines("1\t1.2,3.4V", "2\t1.5 高さ", "3\t5D")
    t.equal(cli.run("list", "texts.txt"), (0, listed, b""), "list")
    t.equal(cli.run("preview", "texts.txt"), (0, listed, b""), "preview without selection")
    t.equal(cli.run("preview", "--select", "3,1", "texts.txt"),
            (0, lines("1\t1200,3400V", "2\t1.5 高さ", "3\t5000,0D"), b""), "preview --select 3,1")
    t.equal(cli.run("preview", "texts.txt", "--all"),
            (0, lines("1\t1200,3400V", "2\t1500,0", "3\t5000,0D"), b""), "preview --all")
    t.equal(cli.read("texts.txt"), open(os.path.join(fixtures, "texts-sjis.txt"), "rb").read(),
            "list and preview leave the file as it was")

    cli.write("none.txt", b'ch 0 0 10 0 "1.2V\r\nc2 0 0 10 0 "  \r\n')
    t.equal(cli.run("list", "none.txt"), (0, b"", b""), "list of a file without 2.5D text")
    t.equal(cli.run("preview", "none.txt", "--all"), (0, b"", b""), "preview --all, no 2.5D text")
    cli.write("empty.txt", b"")
    t.equal(cli.run("list", "empty.txt"), (0, b"", b""), "list of an empty file")

    # Japanese file names reach the program intact.
    shutil.copy(os.path.join(fixtures, "texts-sjis.txt"), cli.path("図面.txt"))
    t.equal(cli.run("list", "図面.txt"), (0, listed, b""), "list of a file with a Japanese name")


def case_output(cli, fixtures, t):
    cli.write("in.txt", BOM + ROAD_INPUT)
    expected = BOM + road_output(FONT_UTF8)

    t.equal(cli.run("convert", "in.txt", "--all", "-o", "-"), (0, expected, b""), "-o -")
    t.equal(cli.read("in.txt"), BOM + ROAD_INPUT, "FILE after -o -")

    cli.write("out.txt", b"old")
    t.equal(cli.run("convert", "-o", "out.txt", "--select", "1", "in.txt"), (0, b"", b""), "-o OUT")
    t.equal(cli.read("out.txt"), expected, "OUT replaced")
    t.equal(cli.read("in.txt"), BOM + ROAD_INPUT, "FILE after -o OUT")

    rc, out, err = cli.run("convert", "in.txt", "--none")
    t.equal((rc, out, err), (0, b"", b""), "convert --none")
    t.equal(cli.read("in.txt"), BOM + road_output(FONT_UTF8).replace(b"1200,3400V", b"1.2,3.4V"),
            "FILE after --none: everything written back unconverted")

    # Only "-o -" means standard output: a FILE named "-" is rewritten like any other.
    cli.write("-", ROAD_INPUT)
    t.equal(cli.run("convert", "--all", "--", "-"), (0, b"", b""), "FILE named -")
    t.equal(cli.read("-"), road_output(FONT_SJIS), "FILE named - after convert")

    # Block references cannot be written: convert refuses them unless told to drop them, and
    # then says how many were left out.
    cli.write("blocks.txt", ROAD_INPUT + b"BL 0 0 door\r\nBL 5 5 window\r\n")
    rc, out, err = cli.run("convert", "blocks.txt", "--all", "-o", "-")
    t.equal((rc, out), (1, b""), "convert refuses block references")
    t.check(b"2 block references cannot" in err, f"refusal names the two: {err!r}")
    rc, out, err = cli.run("convert", "blocks.txt", "--all", "--drop-blocks", "-o", "-")
    t.equal((rc, out), (0, road_output(FONT_SJIS)), "convert --drop-blocks")
    t.check(b"2 block references" in err, f"warning names the two block references: {err!r}")


# Entities the writer leaves out by rule; the round-trip fixture has no other degenerate one.
def dropped_by_writer(e):
    return e["yn"] == 8 or (e["yn"] == 2 and e["cr"] <= 1e-10)


def pick(record, *names):
    return {name: record[name] for name in names}


def carried_text(t, own_attr):
    fields = pick(t, "no", "cc", "cn", "x1", "y1", "x2", "y2", "fo", "st")
    fields.update(pick(t["att"], "LGrp", "Lay"))
    if own_attr:
        fields["Attr"] = t["att"]["Attr"]
    # Sizes and colour of a standard size kind come from the host's size table, not the file.
    if t["cn"] == 0:
        fields.update(pick(t, "mw", "mh", "md"))
        fields["Col"] = t["att"]["Col"]
    return fields


def carried(e, read_back):
    """What the output form carries of an entity: its kind, geometry, contents and the
    attributes written for it. Not carried: IPNo, the polyline group of a line (S_EntAll writes
    lines one by one), line type and width where they are not written, the solid colour value
    unless the colour is 10. A dimension's own attribute bits are written before its text and its
    line's before its line, so each comes back to its owner."""
    yn = e["yn"]
    if yn == 4:
        return {"yn": yn, "txt": carried_text(e["txt"], True)}
    a = e["att"]
    c = {"yn": yn, "att": pick(a, "LGrp", "Lay")}
    if yn == 7:
        lin = e["lin"]
        c["lin"] = pick(lin, "x1", "y1", "x2", "y2")
        c["lin"].update(pick(lin["att"], "Col", "Ltp", "Wid"))
        c["lin"]["Attr"] = lin["att"]["Attr"]
        c["Attr"] = a["Attr"]
        c["txt"] = carried_text(e["txt"], False)
        return c
    c["att"]["Attr"] = a["Attr"]
    c["att"]["Col"] = a["Col"]
    if yn in (1, 2, 3):
        c["att"].update(pick(a, "Ltp", "Wid"))
    if yn in (5, 6, 9, 13):
        c["att"]["Wid"] = a["Wid"]
    if yn >= 9 and a["Col"] == 10:
        c["Color"] = e["Color"]
    geometry = {1: ("x1", "y1", "x2", "y2"), 2: ("cx", "cy", "cr"),
                3: ("cx", "cy", "cr", "sa", "ea", "he", "ka"), 5: ("px", "py"),
                6: ("px", "py", "bai", "ang", "cod"), 9: ("x1", "y1", "x2", "y2"),
                10: ("x1", "y1", "x2", "y2", "x3", "y3"),
                11: ("x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"),
                12: ("cx", "cy", "cr", "he", "ka", "sa", "da", "fl"),
                13: ("cx", "cy", "cr", "he", "ka", "sa", "da", "fl"),
                14: ("cx", "cy", "cr", "he", "ka", "sa", "da", "ri"),
                15: ("cx", "cy", "cr", "he", "ka", "sa", "da", "ri")}
    c.update(pick(e, *geometry[yn]))
    return c


def case_round_trip(cli, fixtures, t):
    shutil.copy(os.path.join(fixtures, "every-kind.txt"), cli.path("in.txt"))
    before = dump(cli, "in.txt", t, "dump of the input")
    t.equal(sorted({e["yn"] for e in before["entities"]}), list(range(1, 16)),
            "the fixture holds every entity kind")

    rc, out, err = cli.run("convert", "in.txt", "--none", "--drop-blocks", "-o", "out.txt")
    t.equal((rc, out), (0, b""), "convert --none")
    t.equal(err, b"vorn-cli: warning: 1 block reference is left out of the output, and 1 entity "
            b"by CircleShape\nvorn-cli: warning: 1 value comes back different in 1 entity: 1 by "
            b"PointNumber\n", "the warnings of what is left out and what changes")
    after = dump(cli, "out.txt", t, "dump of the output")
    t.check(after["MojiCode"], "UTF-8 in, UTF-8 out")

    expected = [carried(e, False) for e in before["entities"] if not dropped_by_writer(e)]
    actual = [carried(e, True) for e in after["entities"]]
    t.equal(len(actual), len(expected), "number of entities read back")
    for k, (a, b) in enumerate(zip(actual, expected)):
        t.equal(a, b, f"entity {k} read back")


# Numbers of every shape a drawing holds, and those the writer must bring into range or tell.
NUMBERS = ["0", "1", "-1", "2.5", "10", "1e-11", "123456.789", "1000000.00000000011",
           "0.1234567890123456789", "1e400", "x", "1.7976931348623157e308", "-0", "99"]
WORDS = ["a", "1.5m", "<>", "x y", '"q', "\u6f22\u5b57", "\uff21", " "]


LARGEST_WRITTEN = 1.79769313486231e308


def generated_file(rnd, count):
    """An input of count random lines: attribute lines, every entity command, polylines and
    dimensions, with numbers in and out of range."""
    num = lambda: rnd.choice(NUMBERS)
    nums = lambda k: " ".join(num() for _ in range(k))
    makers = [
        lambda: f"lg{rnd.choice('0123456789ABCDEFz')}", lambda: f"ly{rnd.choice('0123F')}",
        lambda: f"lc{rnd.choice(['1', '5', '10 255', '10 99999999', '-2'])}",
        lambda: f"lt{rnd.randint(1, 9)}", lambda: f"lw{rnd.choice(['0', '3', '-1', '40000'])}",
        lambda: f"cn{rnd.choice(['-1', '0', '1', '3', '11', '0 2.5 3 0.5 2'])}",
        lambda: 'cn"$' + rnd.choice(["<A>", "<>", "", "<B C>"]), lambda: f"cc{rnd.randint(0, 9)}",
        lambda: f"z{rnd.randint(1, 5)}", lambda: f"pn{rnd.randint(1, 9)}",
        lambda: f"hhp{rnd.randint(1, 9)}", lambda: nums(4), lambda: "ci " + nums(3),
        lambda: "ci " + nums(7), lambda: "pt " + nums(2), lambda: "pt " + nums(4) + " 99",
        lambda: f"{rnd.choice(['ch', 'c2', 'cs', 'ct'])} {nums(4)} \"{rnd.choice(WORDS)}",
        lambda: "sl " + nums(rnd.choice([4, 6, 8])), lambda: "sl 0 0 1 1 1 1 2 0",
        lambda: f"{rnd.choice(['sc', 'se', 'so', 'sg'])} {nums(7)} {rnd.choice(['0', '5', '2'])}",
        lambda: "msg\n" + nums(4) + rnd.choice(["", "\nz2"]) + "\ncs " + nums(4) + ' "' +
        rnd.choice(["", "7", " "]),
        lambda: "pl\n" + "\n".join(nums(4) for _ in range(rnd.randint(1, 3))) + "\n#",
        lambda: "BL 1 2 Door",
    ]
    return "\n".join(rnd.choice(makers)() for _ in range(count)) + "\n"


def normalised(value):
    """A value as the file holds it: numbers to fifteen significant digits, the largest ones
    as the largest fifteen-digit number that reads back."""
    if isinstance(value, dict):
        return {k: normalised(v) for k, v in value.items()}
    if isinstance(value, float) or isinstance(value, int) and not isinstance(value, bool):
        v = float(value)
        return f"{max(-LARGEST_WRITTEN, min(v, LARGEST_WRITTEN)):.14e}"
    return value


def patched(entity, change):
    """The entity with the value a change names set to what comes back."""
    *path, name = change["field"].split(".")
    record = entity
    for part in path:
        record = record[part]
    old = record[name]
    record[name] = type(old)(float(change["after"])) if isinstance(old, (int, float)) \
        else change["after"]


def groups(entities):
    """The polyline groups of the lines, numbered by their first line in reading order."""
    seen = {}
    return [seen.setdefault(e["CrvNo"], len(seen) + 1) if e["yn"] == 1 and e["CrvNo"] > 0 else 0
            for e in entities]


def case_fixed_point(cli, fixtures, t):
    """Generated files in three encodings: a write-back of the write-back gives the same bytes,
    and the file read back holds every value of every entry that comes back as it stood, but
    those check names, which come back as check says."""
    import random
    rnd = random.Random(35)
    encodings = [("cp932", b""), ("utf-8", BOM), ("utf-16-le", b"\xff\xfe")]
    for k in range(int(os.environ.get("VORN_FIXED_POINT_FILES", "24"))):
        encoding, mark = encodings[k % 3]
        text = generated_file(rnd, rnd.randint(5, 40)).replace("\n", "\r\n")
        cli.write("in.txt", mark + text.encode(encoding))
        rc, _, _ = cli.run("convert", "in.txt", "--none", "--drop-blocks", "-o", "wb1.txt")
        t.equal(rc, 0, f"file {k}: convert --none")
        cli.run("convert", "wb1.txt", "--none", "-o", "wb2.txt")
        t.equal(cli.read("wb2.txt"), cli.read("wb1.txt"), f"file {k}: the second write-back")
        rc, out, err = cli.run("check", "in.txt", "--json")
        findings = json.loads(out.decode("utf-8"))
        lost = {f["pos"] for f in findings if "field" not in f and f["rule"] != "TextNotHeld"}
        before = json.loads(cli.run("dump", "in.txt")[1].decode("utf-8"))["entities"]
        after = json.loads(cli.run("dump", "wb1.txt")[1].decode("utf-8"))["entities"]
        # Numbers that are no numbers, which check warns of, also make it exit 1.
        t.equal(rc, 1 if findings or b"no numbers" in err else 0, f"file {k}: check's exit")
        kept = [e for pos, e in enumerate(before) if pos not in lost]
        positions = [pos for pos in range(len(before)) if pos not in lost]
        t.equal(len(after), len(kept), f"file {k}: entries read back")
        if len(after) != len(kept):
            continue
        changed_groups = {f["pos"] for f in findings if f.get("field") == "CrvNo"}
        for f in findings:
            if "field" in f and f["field"] != "CrvNo":
                patched(before[f["pos"]], f)
        # A solid that comes back with three of its four corners: its kind is what it carries.
        reshaped = {f["pos"] for f in findings if f.get("rule") == "SolidCorners"}
        for pos, e, a in zip(positions, kept, after):
            if pos in reshaped:
                t.equal(a["yn"], e["yn"], f"file {k}: entry {pos} comes back with three corners")
                continue
            expected = carried(e, True)
            actual = carried(a, True)
            t.equal(normalised(actual), normalised(expected), f"file {k}: entry {pos} read back")
        expected_groups = groups(kept)
        actual_groups = groups(after)
        for i, pos in enumerate(positions):
            if pos not in changed_groups and (expected_groups[i] == 0) != (actual_groups[i] == 0):
                t.check(False, f"file {k}: entry {pos} comes back in another polyline group")


def case_dump_every_command(cli, fixtures, t):
    shutil.copy(os.path.join(fixtures, "every-command.txt"), cli.path("in.txt"))
    d = dump(cli, "in.txt", t, "dump")
    group_layer = 11 * 16 + 4
    expected = {
        "MojiCode": True, "ZumenFile": "C:\\図面\\every command.drw", "Jikukaku": 12.5,
        "LGrpScale": list(range(1, 17)), "ZumenXsize": 420, "ZumenYsize": 297,
        # Slot 0 of each table is unused: the index is the size kind, the token number.
        "Mojisyu": [{"MjsW": 0, "MjsH": 0, "MjsD": 0, "MjsC": 0}]
        + [{"MjsW": k, "MjsH": 10 + k, "MjsD": round(k / 10, 1), "MjsC": 20 + k}
           for k in range(1, 11)],
        "RGB": [0] + [10 * k for k in range(1, 10)] + [0] * 347, "Zusun": True,
        "AreaX1": -1, "AreaY1": -2, "AreaX2": 841, "AreaY2": 594,
        "CurLGrp": 11, "CurLay": 4, "CurCol": 6, "CurLtp": 7, "CurWid": 8, "CurMjs": 0,
        "CurMjsW": 2.5, "CurMjsH": 3.5, "CurMjsD": 0.5, "CurMjsC": 9, "CurFont": "<ＭＳ 明朝>", "CurMbs": 5,
        "IPointN": 1, "WidF": True,
        "w_LGrp": 11, "w_Lay": 4, "w_Col": 10, "w_SlCol": 255, "w_Ltp": 7, "w_Wid": 8,
        "w_Mjs": 0, "w_MjsW": 2.5, "w_Mbs": 5, "w_Font": "<ＭＳ 明朝>", "w_PtCol": 2,
        "w_CrvNo": 1, "w_CrvFl": False, "w_DimFl": False, "w_Attr": 0, "w_IPNo": 0,
        "w_FlgLGrp": False, "w_FlgMjs": False, "w_FlgMbs": True,
        "EntN": 17, "EntLineN": 2, "EntCircN": 1, "EntArcN": 1, "EntTextN": 2, "EntPntN": 1,
        "EntMarkN": 1, "EntDimN": 1, "EntBlkN": 1, "EntSld2N": 1, "EntSld3N": 1, "EntSld4N": 1,
        "EntSldCN": 1, "EntSldEN": 1, "EntSldON": 1, "EntSldGN": 1,
    }
    for key, value in expected.items():
        t.equal(d.get(key), value, key)
    t.equal(d["IPoints"][12], {"flg": True, "x": 100, "y": 200, "sta": 2}, "IPoints[12]")
    t.equal((d["LGrpStat"][11], d["LGrpName"][11]), (3, " 外構 計画"), "layer group 11")
    t.equal((d["LayStat"][group_layer], d["LayName"][group_layer]), (7, " 舗装"), "layer B-4")
    t.equal(d["EntSunLine"]["x2"], 30, "pending dimension line")

    ents = d["entities"]
    t.equal([e["yn"] for e in ents], [2, 5, 6, 1, 1, 7, 4, 4, 8, 3, 9, 10, 11, 12, 13, 14, 15],
            "kinds in reading order")
    if len(ents) != 17:
        return
    circle_att = {"IPNo": 12, "LGrp": 11, "Lay": 4, "Col": 6, "Ltp": 7, "Wid": 8, "Attr": 21}
    t.equal(ents[0]["att"], circle_att, "circle attributes")
    t.equal((ents[1]["att"]["Col"], ents[1]["px"]), (2, 5), "point")
    t.equal(pick(ents[2], "bai", "ang", "cod"), {"bai": 2, "ang": 45, "cod": 3}, "mark")
    t.equal([(e["CrvNo"], e["att"]["Attr"]) for e in ents[3:5]], [(1, 2), (1, 0)], "polyline")
    dim = ents[5]
    t.equal((dim["lin"]["x2"], dim["lin"]["y2"], dim["txt"]["no"], dim["txt"]["st"]),
            (30, 40, 2, "50"), "dimension")
    text = ents[6]["txt"]
    t.equal(pick(text, "no", "cc", "cn", "mw", "mh", "md", "fo", "st"),
            {"no": 9, "cc": 5, "cn": 0, "mw": 2.5, "mh": 3.5, "md": 0.5, "fo": "<ＭＳ 明朝>",
             "st": "1.2,3.4V"}, "2.5D text")
    t.equal(text["att"]["Col"], 9, "text colour of the free size")
    t.equal((ents[7]["txt"]["no"], ents[7]["txt"]["st"]), (8, "z text"), "cz text")
    t.equal(pick(ents[8], "px", "py", "nam"), {"px": 7, "py": 8, "nam": "door"}, "block")
    t.equal(pick(ents[9], "sa", "ea", "he", "ka"), {"sa": 0, "ea": 90, "he": 1, "ka": 0}, "arc")
    t.equal([ents[k]["Color"] for k in range(10, 17)], [255] * 7, "solid colours")
    t.equal((ents[13]["fl"], ents[14]["fl"]), (5, 0), "sc and se codes")
    t.equal(pick(ents[16], "cx", "cy", "da", "ri"), {"cx": -1.5, "cy": 2.25, "da": 350, "ri": 2},
            "sg")


def case_transform_identity(cli, fixtures, t):
    """The identity map writes what convert --none writes, byte for byte, with its warning."""
    shutil.copy(os.path.join(fixtures, "every-kind.txt"), cli.path("in.txt"))
    none = cli.run("convert", "in.txt", "--none", "--drop-blocks", "-o", "none.txt")
    same = cli.run("transform", "in.txt", "--matrix", "1,0,0,1,0,0", "--drop-blocks",
                   "-o", "same.txt")
    t.equal(same, none, "transform --matrix 1,0,0,1,0,0 and convert --none: exit and messages")
    t.check(none[2].startswith(b"vorn-cli: warning: 1 block reference"),
            f"the loss warning of both: {none[2]!r}")
    t.equal(cli.read("same.txt"), cli.read("none.txt"), "the identity writes convert --none's bytes")
    t.equal(cli.read("in.txt"), open(os.path.join(fixtures, "every-kind.txt"), "rb").read(),
            "FILE after -o OUT")

    # "-o -" writes the same bytes to standard output, and leaves FILE alone.
    cli.write("road.txt", ROAD_INPUT)
    expected = road_output(FONT_SJIS).replace(b"1200,3400V", b"1.2,3.4V")
    t.equal(cli.run("convert", "road.txt", "--none", "-o", "-"), (0, expected, b""),
            "convert --none -o -")
    t.equal(cli.run("transform", "road.txt", "--move", "0,0", "-o", "-"), (0, expected, b""),
            "transform --move 0,0 -o -")
    t.equal(cli.read("road.txt"), ROAD_INPUT, "FILE after -o -")


def arc_ends(a):
    """The start and end points of an arc from its dumped numbers: the point of parameter t is
    (cr cos t, cr he sin t), turned by the tilt ka about the centre."""
    def point(deg):
        tr, kr = math.radians(deg), math.radians(a["ka"])
        u, v = a["cr"] * math.cos(tr), a["cr"] * a["he"] * math.sin(tr)
        return (a["cx"] + u * math.cos(kr) - v * math.sin(kr),
                a["cy"] + u * math.sin(kr) + v * math.cos(kr))
    return point(a["sa"]), point(a["ea"])


def near(p, q):
    return all(abs(x - y) <= 1e-9 for x, y in zip(p, q))


def case_transform_geometry(cli, fixtures, t):
    # A line moved: FILE itself is rewritten, each end moved by (10, -5).
    cli.write("line.txt", b"lg0\r\nly3\r\n1 2 30 40\r\n")
    t.equal(cli.run("transform", "line.txt", "--move", "10,-5"), (0, b"", b""), "--move 10,-5")
    moved = dump(cli, "line.txt", t, "dump of the moved line")["entities"]
    t.equal([pick(e, "yn", "x1", "y1", "x2", "y2") for e in moved],
            [{"yn": 1, "x1": 11, "y1": -3, "x2": 40, "y2": 35}], "the moved line")

    # An arc mirrored about the y axis: the same piece of circle on the other side, run the
    # other way, so the mirror of its end is the new start.
    cli.write("arc.txt", b"lg0\r\nly3\r\nci 50 50 25 0 90 1 0\r\n")
    rc, out, err = cli.run("transform", "arc.txt", "--mirror", "0,0,0,1", "-o", "mirrored.txt")
    t.equal((rc, out, err), (0, b"", b""), "--mirror 0,0,0,1")
    before = dump(cli, "arc.txt", t, "dump of the arc")["entities"]
    after = dump(cli, "mirrored.txt", t, "dump of the mirrored arc")["entities"]
    t.equal([e["yn"] for e in after], [3], "one arc after the mirror")
    if len(before) != 1 or len(after) != 1:
        return
    arc = after[0]
    t.equal(pick(arc, "cx", "cy", "cr", "he"), {"cx": -50, "cy": 50, "cr": 25, "he": 1},
            "the mirrored arc's circle")
    (s0, e0), (s1, e1) = arc_ends(before[0]), arc_ends(arc)
    t.check(near(s1, (-e0[0], e0[1])) and near(e1, (-s0[0], s0[1])),
            f"the mirrored arc runs from {s1} to {e1}, the mirrors of {e0} and {s0}")


def case_transform_blocks(cli, fixtures, t):
    # transform refuses block references as convert does, and drops them when told to.
    cli.write("blocks.txt", ROAD_INPUT + b"BL 0 0 door\r\nBL 5 5 window\r\n")
    refusal = cli.run("convert", "blocks.txt", "--none", "-o", "-")
    t.equal(refusal[:2], (1, b""), "convert refuses block references")
    t.equal(cli.run("transform", "blocks.txt", "--rotate", "90", "-o", "-"), refusal,
            "transform refuses them with convert's exit code and message")
    t.equal(cli.run("transform", "blocks.txt", "--scale", "2"), refusal,
            "transform refuses them without -o")
    t.equal(cli.read("blocks.txt"), ROAD_INPUT + b"BL 0 0 door\r\nBL 5 5 window\r\n",
            "FILE after the refusals")

    rc, out, err = cli.run("transform", "blocks.txt", "--move", "1,1", "--drop-blocks", "-o", "-")
    t.equal((rc, err), (0, b"vorn-cli: warning: 2 block references are left out of the output\n"),
            "transform --drop-blocks")
    t.check(b'c2 101 51 300 0 "1.2,3.4V\r\n' in out and b"BL" not in out,
            f"the text moved, the block references left out: {out!r}")


def case_long_name(cli, fixtures, t):
    # A name as long as the folder allows reads and is written back in place: the temporary
    # name is shortened, not the target's.
    longest = os.pathconf(cli.folder, "PC_NAME_MAX")
    names = ["n" * longest]
    # Windows counts a name's length in UTF-16 units, where 変 is one; under Wine the folder
    # still counts the bytes of its UTF-8, three, which no Windows name limit foresees.
    if not cli.command[-1].endswith(".exe"):
        names.append("n" * (longest % 3) + "変" * (longest // 3))
    for name in names:
        size = len(name.encode("utf-8"))
        cli.write(name, ROAD_INPUT)
        t.equal(cli.run("convert", name, "--all"), (0, b"", b""), f"convert of a {size}-byte name")
        t.equal(cli.read(name), road_output(FONT_SJIS), f"the {size}-byte file after convert")
        t.equal(os.listdir(cli.folder), [name], f"the folder after the {size}-byte convert")
        os.remove(cli.path(name))


def case_special_files(cli, fixtures, t):
    # FILE and OUT must be regular files: a pipe or a device is named for what it is, nothing
    # waits on a pipe, and nothing is written. A link is followed to the file it names.
    os.mkfifo(cli.path("pipe"))
    cli.write("in.txt", ROAD_INPUT)
    for name in ["pipe", "/dev/zero"]:
        t.equal(cli.run("list", name),
                (2, b"", f"vorn-cli: {name}: is not a regular file (a pipe, a device or a "
                         f"socket)\n".encode()), f"list {name}")
    for out in ["pipe", "/dev/null"]:
        t.equal(cli.run("convert", "in.txt", "--all", "-o", out),
                (2, b"", f"vorn-cli: {out}: cannot be written: a pipe, device or socket in its "
                         f"place\n".encode()), f"convert -o {out}")
    t.check(stat.S_ISFIFO(os.lstat(cli.path("pipe")).st_mode), "the pipe is still a pipe")
    t.check(stat.S_ISCHR(os.stat("/dev/null").st_mode), "/dev/null is still a device")
    t.equal(sorted(os.listdir(cli.folder)), ["in.txt", "pipe"], "the folder after the refusals")

    # The link stays, the file it names is replaced and keeps its mode (and, for root, its
    # owner and group).
    os.mkdir(cli.path("real"))
    cli.write("real/JWC_TEMP.TXT", ROAD_INPUT)
    os.chmod(cli.path("real/JWC_TEMP.TXT"), 0o640)
    owner = (4321, 8765) if os.geteuid() == 0 else (os.getuid(), os.getgid())
    os.chown(cli.path("real/JWC_TEMP.TXT"), *owner)
    os.symlink("real/JWC_TEMP.TXT", cli.path("link"))
    t.equal(cli.run("convert", "link", "--all"), (0, b"", b""), "convert through a link")
    t.check(os.path.islink(cli.path("link")), "the link is still a link")
    t.equal(cli.read("real/JWC_TEMP.TXT"), road_output(FONT_SJIS), "the linked file")
    info = os.stat(cli.path("real/JWC_TEMP.TXT"))
    t.equal((stat.S_IMODE(info.st_mode), info.st_uid, info.st_gid), (0o640,) + owner,
            "mode, owner and group of the replaced file")
    t.equal(os.listdir(cli.path("real")), ["JWC_TEMP.TXT"], "the linked file's folder")


def signals_by_default():
    # A shell starts a background job with SIGINT ignored, and vorn-cli keeps a signal it was
    # started to ignore: the run under test gets the default actions back first.
    for sig in [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]:
        signal.signal(sig, signal.SIG_DFL)


def case_interrupt(cli, fixtures, t):
    # SIGINT, SIGTERM or SIGHUP while the file is written: vorn-cli ends as the signal ends
    # it, its temporary file TARGET.vorn-XXXXXX is gone and the target is as it was, or, when
    # the signal came after the rename, the whole new file. The signal is sent once the
    # temporary file is seen; a run that ended first is tried again on a larger file.
    for sig in [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]:
        for lines in [2 ** k * 100000 for k in range(6)]:
            old = b"".join(b"%d 0 %d 1\r\n" % (k, k + 1) for k in range(lines))
            cli.write("JWC_TEMP.TXT", old)
            new = cli.run("convert", "JWC_TEMP.TXT", "--none", "-o", "-")[1]
            run = subprocess.Popen(cli.command + ["convert", "JWC_TEMP.TXT", "--none"],
                                   cwd=cli.folder, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   preexec_fn=signals_by_default)
            seen = []
            while run.poll() is None and not seen:
                seen = [n for n in os.listdir(cli.folder) if n != "JWC_TEMP.TXT"]
            if seen:
                run.send_signal(sig)
            err = run.communicate(timeout=120)[1]
            if seen and run.returncode != 0:
                break
        t.check(len(seen) == 1 and re.fullmatch(r"JWC_TEMP\.TXT\.vorn-\w{6}", seen[0]),
                f"{sig.name}: the temporary file's name: {seen}")
        t.equal((run.returncode, err), (-sig, b""), f"{sig.name}: how vorn-cli ended")
        t.equal(os.listdir(cli.folder), ["JWC_TEMP.TXT"], f"{sig.name}: the folder afterwards")
        t.check(cli.read("JWC_TEMP.TXT") in (old, new),
                f"{sig.name}: the target is neither as it was nor the whole new file")


def case_render(cli, fixtures, t):
    """The picture of every kind, on standard output or in a file, and the refusals."""
    shutil.copy(os.path.join(fixtures, "every-kind.txt"), cli.path("in.txt"))
    rc, svg, err = cli.run("render", "in.txt")
    t.equal(rc, 0, f"render: exit ({err!r})")
    t.check(svg.startswith(b'<svg xmlns="http://www.w3.org/2000/svg"') and
            svg.endswith(b"</svg>\n"), f"render prints one SVG document: {svg[:80]!r}")
    t.check(b'transform="scale(1,-1)"' in svg, "y is flipped")
    t.equal(cli.run("render", "in.txt", "-o", "out.svg", "--size", "800,600"), (0, b"", err),
            "render -o out.svg")
    t.equal(cli.read("out.svg"), svg, "the file holds what standard output held")
    rc, black, _ = cli.run("render", "in.txt", "--background", "black", "--size", "300,200",
                           "--select", "0,2-3")
    t.equal(rc, 0, "render --background black --size --select")
    t.check(b'width="300" height="200"' in black and b'fill="#000000"/>' in black and
            b"#ff00ff" in black, "the size, the black background and the highlight")
    count = len(dump(cli, "in.txt", t, "dump")["entities"])
    t.equal(cli.run("render", "in.txt", "--select", str(count)),
            (2, b"", f"vorn-cli: --select: entry {count} does not exist; the file has {count} "
                     f"entries, numbered from 0\n".encode()), "render --select past the end")
    for size in ["0,10", "10", "10,x", "100001,5"]:
        rc, out, err = cli.run("render", "in.txt", "--size", size)
        t.equal((rc, out), (2, b""), f"render --size {size}")
        t.check(b"--size" in err, f"the message names --size: {err!r}")
    rc, out, err = cli.run("render", "in.txt", "--background", "grey")
    t.equal((rc, out), (2, b""), "render --background grey")
    t.equal(cli.run("render", "missing.txt"), (2, b"", b"vorn-cli: missing.txt: no such file\n"),
            "render of a missing file")


DIFF_A = b"lg0\r\nly1\r\n0 0 10 0\r\nci 5 5 2\r\npt 1 1\r\nlc10 255\r\nsl 0 0 4 0 0 4\r\n"


def case_diff(cli, fixtures, t):
    """A file and its write-back are the same; an insertion, a removal and a change are told
    in text, in JSON and as a picture; exit 0, 1 or 2."""
    cli.write("a.txt", DIFF_A)
    t.equal(cli.run("convert", "a.txt", "--none", "-o", "back.txt"), (0, b"", b""), "write-back")
    t.equal(cli.run("diff", "a.txt", "back.txt"), (0, b"", b""), "a file and its write-back")
    t.equal(cli.run("diff", "a.txt", "back.txt", "--json"), (0, b"[\n]\n", b""),
            "the same, in JSON")

    # The circle grows, the point goes, a line comes after the solid.
    cli.write("b.txt", DIFF_A.replace(b"ci 5 5 2", b"ci 5 5 3").replace(b"pt 1 1\r\n", b"") +
              b"lc2\r\n1 1 2 2\r\n")
    rc, out, err = cli.run("diff", "a.txt", "b.txt", "-o", "diff.svg")
    t.equal((rc, err), (1, b""), "diff of two drawings that differ")
    t.equal(out.decode(), "changed\t1\t1\tCircle\tcr\t2\t3\n"
                          "removed\t2\t-\tPoint\n"
                          "added\t-\t3\tLine\n", "the changes, one line each")
    svg = cli.read("diff.svg")
    for colour, what in [(b"#a0a0a0", "unchanged"), (b"#ff0000", "removed"),
                         (b"#00c000", "added")]:
        t.check(colour in svg, f"the picture draws {what} entries in {colour.decode()}")
    rc, out, _ = cli.run("diff", "a.txt", "b.txt", "--json")
    t.equal(rc, 1, "diff --json")
    try:
        changes = json.loads(out)
    except ValueError:
        changes = None
    t.equal(changes, [
        {"change": "changed", "a": 1, "b": 1, "kind": "Circle",
         "fields": [{"field": "cr", "before": "2", "after": "3"}]},
        {"change": "removed", "a": 2, "kind": "Point"},
        {"change": "added", "b": 3, "kind": "Line"}], "the changes in JSON")

    t.equal(cli.run("diff", "a.txt", "missing.txt"),
            (2, b"", b"vorn-cli: missing.txt: no such file\n"), "diff with a missing B")
    t.equal(cli.run("diff", "a.txt")[0], 2, "diff without B")


CASES = {
    "road-utf8": case_road_utf8,
    "road-sjis": case_road_sjis,
    "list-preview": case_list_preview,
    "output": case_output,
    "round-trip": case_round_trip,
    "dump-every-command": case_dump_every_command,
    "transform-identity": case_transform_identity,
    "transform-geometry": case_transform_geometry,
    "transform-blocks": case_transform_blocks,
    "fixed-point": case_fixed_point,
    "long-name": case_long_name,
    "special-files": case_special_files,
    "interrupt": case_interrupt,
    "render": case_render,
    "diff": case_diff,
}
# Pipes, devices, links, owners and signals are the POSIX system's.
POSIX_ONLY = {"special-files", "interrupt"}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--cases" and sys.argv[2] in ["posix", "windows"]:
        for case in CASES:
            if sys.argv[2] == "posix" or case not in POSIX_ONLY:
                print(case)
        return 0
    if len(sys.argv) < 5 or sys.argv[3] != "--" or sys.argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        print("cases: " + ", ".join(CASES), file=sys.stderr)
        return 2
    case, fixtures, command = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[4:]
    t = Failures()
    with tempfile.TemporaryDirectory(prefix="vorn-cli-e2e-") as folder:
        cli = Cli(command, folder)
        # A first start may set up the emulator and report that on standard error.
        cli.run("--version")
        try:
            CASES[case](cli, fixtures, t)
        except Stop:
            pass
    for message in t.messages:
        print("FAILED: " + message)
    print(f"{case}: {'failed' if t.messages else 'passed'} ({len(t.messages)} failed checks)")
    return 1 if t.messages else 0


if __name__ == "__main__":
    sys.exit(main())
