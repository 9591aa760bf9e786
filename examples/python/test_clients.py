"""The Python clients against the C++ examples, and the module's marshalling of each struct.

The environment names what the tests need: VORN_LIBRARY (the C interface's shared library),
VORN_OFFSET (the C++ offset example), VORN_INPUTS (selections it moves) and VORN_REFUSED
(selections it refuses), each separated by the path separator, and VORN_STATS_EXPECTED (what
the C++ stats example prints for the first input).
"""
import ctypes
import math
import os
import re
import shutil
import subprocess

import pytest

import mirror
import offset
import stats
import vorn

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.environ["VORN_INPUTS"].split(os.pathsep)
ARGUMENTS = [("10", "-5"), ("0.1", "-1e3")]
# Selections that cannot be written back (block references, a NUL cut), a number that is none,
# an argument short, and a missing file.
REFUSALS = [(source, ("10", "-5")) for source in os.environ["VORN_REFUSED"].split(os.pathsep)] + [
    (INPUTS[0], ("10", "x")), (INPUTS[0], ("10",)), (None, ("10", "-5"))]


def run_both(tmp_path, monkeypatch, capsys, source, args):
    """Runs the C++ example and the Python client on copies of source (none when None); both
    exit statuses, messages and files."""
    results = []
    for side in ("cpp", "python"):
        folder = tmp_path / side
        folder.mkdir()
        if source is not None:
            shutil.copyfile(source, folder / "JWC_TEMP.TXT")
        monkeypatch.chdir(folder)
        if side == "cpp":
            run = subprocess.run([os.environ["VORN_OFFSET"], "JWC_TEMP.TXT", *args],
                                 capture_output=True, text=True)
            rc, err = run.returncode, run.stderr
        else:
            rc = offset.main(["offset.py", "JWC_TEMP.TXT", *args])
            err = capsys.readouterr().err
        data = (folder / "JWC_TEMP.TXT").read_bytes() if source is not None else None
        results.append((rc, err, data))
    return results


@pytest.mark.parametrize("source", INPUTS)
@pytest.mark.parametrize("args", ARGUMENTS)
def test_offset_writes_what_the_cpp_example_writes(tmp_path, monkeypatch, capsys, source, args):
    cpp, python = run_both(tmp_path, monkeypatch, capsys, source, args)
    assert cpp[0] == 0
    assert python == cpp
    assert cpp[2] != open(source, "rb").read()


@pytest.mark.parametrize("source, args", REFUSALS)
def test_offset_refuses_as_the_cpp_example_does(tmp_path, monkeypatch, capsys, source, args):
    cpp, python = run_both(tmp_path, monkeypatch, capsys, source, args)
    assert cpp[0] != 0
    assert python == cpp


# Selections refused for what they would lose, with the one line all the offset examples print.
UTF16_CAFE = b"\xff\xfe" + "0 0 1 0\r\nch 0 0 1 0 \"caf\u00e9\r\n".encode("utf-16-le")
LOSS_MESSAGES = [
    (b"0 0 1 0\r\n5 5 5 5\r\nBL 1 2 part\r\n", ("10", "-5"),
     "offset: 2 entities would not come back, 1 BlockReference, 1 LineShape; "
     "0 texts would lose characters\n"),
    (b"1.5e308 0 1.6e308 1\r\nci 0 0 1\r\n", ("1e308", "0"),
     "offset: 1 entities would not come back, 1 NonFinite; 0 texts would lose characters\n"),
    (UTF16_CAFE, ("10", "-5"), "offset: 0 entities would not come back; "
                               "1 texts would lose characters\n"),
    (b"0 0 1 0\r\nBL 1 2 part\r\nBL 3 4 part\r\n", ("10", "-5"),
     "offset: 2 block references cannot be written back\n"),
]


@pytest.mark.parametrize("data, args, message", LOSS_MESSAGES)
def test_offset_refuses_losses_with_one_message(tmp_path, monkeypatch, capsys, data, args,
                                                message):
    source = tmp_path / "source.txt"
    source.write_bytes(data)
    cpp, python = run_both(tmp_path, monkeypatch, capsys, source, args)
    assert cpp == (1, message, data)
    assert python == cpp


def test_stats_prints_what_the_cpp_example_prints():
    with vorn.Model() as model:
        model.read_file(INPUTS[0])
        printed = "".join(line + "\n" for line in stats.stats(model))
    with open(os.environ["VORN_STATS_EXPECTED"], encoding="utf-8") as expected:
        assert printed == expected.read()


TEXTS = (b"lg0\r\nly3\r\n"
         b"c2 100 50 300 0 \"1.2,3.4V\r\n"
         b"junk\r\n"
         b"ch 0 0 1 0 \"\x8a\xbf\x8e\x9a\r\n"  # 漢字 in Shift-JIS
         b"BL 1 2 part\r\n")


def test_the_structs_and_texts_cross_intact():
    with vorn.Model() as model:
        report = model.read_bytes(TEXTS)
        assert (report.status, report.lines, report.ignored, report.recognised) == (0, 6, 1, 1)
        assert list(report.first_ignored[:report.first_ignored_n]) == [4]
        assert report.block_references == 1
        assert [model.kind(i) for i in range(len(model))] == [vorn.TEXT, vorn.TEXT, vorn.BLOCK]
        attr = model.attr(0)
        assert (attr.layer_group, attr.layer) == (0, 3)
        attr.flags = 4
        model.set_attr(0, attr)
        assert model.attr(0).flags == 4
        assert model.text(1) == "漢字"
        model.set_text(1, "文字")
        assert model.text(1) == "文字"
        assert model.text(2) == "part"
        assert model.geometry(2) == [1.0, 2.0]

        assert model.list_texts() == ["1.2,3.4V"]
        assert model.preview_texts([True]) == ["1200,3400V"]
        model.convert_texts([True])
        data, written = model.write_bytes()
        assert (written.blocks_left_out, written.escaped, written.saved) == (1, 0, 0)
        assert b'"1200,3400V\r\n' in data and '"文字'.encode("cp932") in data
        assert '"entities"' in model.json()


@pytest.mark.parametrize("call, status", [
    (lambda m: m.kind(3), 3),                         # no such entry
    (lambda m: m.text(0, 7), 4),                      # no such field
    (lambda m: m.set_geometry(2, [1.0]), 2),          # a count of another kind
    (lambda m: m.append(vorn.BLOCK, [0, 0]), 4),      # blocks cannot be appended
    (lambda m: m.layer_name(16, 0), 2),               # no such layer
    (lambda m: m.write_file("/no/such/folder/JWC_TEMP.TXT"), vorn.E_WRITE),
    (lambda m: m.write_bytes(refuse_blocks=True), vorn.E_REFUSED),
    (lambda m: m.write_file("JWC_TEMP.TXT", refuse_blocks=True), vorn.E_REFUSED),
])
def test_failures_raise_with_the_library_status(call, status):
    with vorn.Model() as model:
        model.read_bytes(TEXTS)
        with pytest.raises(vorn.VornError) as raised:
            call(model)
        assert raised.value.status == status


def test_a_missing_file_reports_why():
    with vorn.Model() as model, pytest.raises(vorn.VornError) as raised:
        model.read_file("/no/such/JWC_TEMP.TXT")
    assert raised.value.status == vorn.E_READ


def test_every_call_of_vorn_h_is_declared_in_both_clients():
    with open(os.environ["VORN_HEADER"], encoding="utf-8") as header:
        calls = set(re.findall(r"VORN_API [^;]*?\(?\b(vorn_\w+)\)?\(", header.read()))
    assert {"vorn_check_write", "vorn_a_flags", "vorn_write_report_init_size"} <= calls
    python = {name for name in calls if getattr(vorn._lib, name).argtypes is not None}
    with open(os.path.join(HERE, "..", "csharp", "Vorn.cs"), encoding="utf-8") as source:
        csharp = set(re.findall(r"extern \S+ (vorn_\w+)\(", source.read()))
    assert sorted(calls - python) == []
    assert sorted(calls ^ csharp) == []


def test_the_structs_have_the_layout_of_vorn_h():
    assert vorn.interface_version() >= vorn.INTERFACE_VERSION
    sizes = {vorn.ReadReport: 124, vorn.Attr: 28, vorn.WriteOptions: 24, vorn.CWriteReport: 120,
             vorn.CSettings: 64, vorn.CTextSize: 32, vorn.CMatrix: 48,
             vorn.CTransformReport: 124}
    assert {struct: ctypes.sizeof(struct) for struct in sizes} == sizes
    offsets = [(vorn.ReadReport.encoding, 120), (vorn.WriteOptions.refuse_losses, 20),
               (vorn.CWriteReport.left_out, 24), (vorn.CWriteReport.texts_not_held, 72),
               (vorn.CWriteReport.first_texts_not_held, 80), (vorn.CSettings.text_width, 32),
               (vorn.CSettings.text_spacing, 48), (vorn.CSettings.encoding_read, 56),
               (vorn.CSettings.encoding_written, 60), (vorn.CTextSize.colour, 24),
               (vorn.CMatrix.f, 40), (vorn.CTransformReport.refused, 12),
               (vorn.CTransformReport.inexact_by_kind, 16),
               (vorn.CTransformReport.first_inexact_n, 80),
               (vorn.CTransformReport.first_inexact, 84)]
    assert [field.offset for field, _ in offsets] == [offset for _, offset in offsets]


# Entries 0..6: a line; a line of no length; a text; a block reference; a circle; a text; a
# dimension. Read as code page 932, so the file is written back in it too.
LOSSES = (b"lg0\r\nly0\r\n"
          b"0 0 100 0\r\n"
          b"5 5 5 5\r\n"
          b"ch 0 0 1 0 \"plain\r\n"
          b"BL 1 2 part\r\n"
          b"ci 0 0 10\r\n"
          b"ch 0 10 1 0 \"\x8a\xbf\x8e\x9a\r\n"  # 漢字, which code page 932 holds
          b"msg\r\n0 0 30 40\r\ncs 15 20 1 0 \"\r\n")
RULE_NAMES = ["NonFinite", "BlockReference", "NoRecord", "LineShape", "CircleShape", "ArcShape",
              "TextShape", "DimShape", "Solid2Shape", "Solid3Shape", "Solid4Shape",
              "SolidCShape", "SolidEShape", "RingShape"]


def lossy_model():
    """LOSSES with a character code page 932 lacks in texts 2 (U+00E9) and 6 (U+1F600), and an
    infinite centre on the circle: five losses by four rules."""
    model = vorn.Model()
    model.read_bytes(LOSSES)
    model.set_text(2, "caf\u00e9")
    model.set_text(6, "dim \U0001F600", vorn.FIELD_FONT)
    model.set_geometry(4, [float("inf"), 0.0, 10.0])
    return model


@pytest.mark.parametrize("made, matrix", [
    (lambda: vorn.Matrix.move(2, 3), vorn.Matrix(1, 0, 0, 1, 2, 3)),
    (lambda: vorn.Matrix.rotate(90), vorn.Matrix(0, -1, 1, 0, 0, 0)),  # quarter turns exact
    (lambda: vorn.Matrix.rotate(180, 1, 2), vorn.Matrix(-1, 0, 0, -1, 2, 4)),
    (lambda: vorn.Matrix.scale(2), vorn.Matrix(2, 0, 0, 2, 0, 0)),
    (lambda: vorn.Matrix.scale(2, 3, 1, 1), vorn.Matrix(2, 0, 0, 3, -1, -2)),
    (lambda: vorn.Matrix.mirror(0, -1, 0, 7), vorn.Matrix(-1, 0, 0, 1, 0, 0)),
    (lambda: vorn.Matrix.mirror(0, 1, 1, 2), vorn.Matrix(0, 1, 1, 0, -1, 1)),  # y = x + 1
    (lambda: vorn.Matrix.mirror(4, 4, 4, 4), vorn.Matrix()),  # no line: the identity
    (lambda: vorn.Matrix.move(2, 3).then(vorn.Matrix.rotate(90)), vorn.Matrix(0, -1, 1, 0, -3, 2)),
    (lambda: vorn.Matrix(0, -1, 1, 0, -3, 2).inverse(), vorn.Matrix(0, 1, -1, 0, -2, -3)),
    (lambda: vorn.Matrix.scale(0, 1).inverse(), vorn.Matrix.scale(0, 1)),  # none: itself
])
def test_the_maps_are_the_library_s(made, matrix):
    assert made() == matrix


# An arc (a quarter circle from 0 to 90), a text at 30 degrees (its vector (√3, 1), to the 15
# digits a write-back keeps) and a line.
ARC_AND_TEXT = (b"ci 50 20 10 0 90 1 0\r\n"
                b"cc3\r\nch 10 5 1.73205080756888 1 \"abc\r\n"
                b"-7 1 -2 4\r\n")


def mirrored_by_the_library(tmp_path, monkeypatch, capsys):
    with vorn.Model() as model:
        model.read_bytes(ARC_AND_TEXT)
        report = model.transform(vorn.Matrix.mirror(0, -1, 0, 7))
        assert report == vorn.TransformReport(transformed=3, inexact=0, inexact_by_kind={},
                                              first_inexact=[], refused=False)
        return [model.geometry(i) for i in range(len(model))]


def mirrored_by_the_example(tmp_path, monkeypatch, capsys):
    monkeypatch.chdir(tmp_path)
    (tmp_path / "JWC_TEMP.TXT").write_bytes(ARC_AND_TEXT)
    assert mirror.main(["mirror.py", "JWC_TEMP.TXT", "0", "-1", "0", "7"]) == 0
    assert capsys.readouterr().err == ""
    with vorn.Model() as model:
        model.read_file("JWC_TEMP.TXT")
        return [model.geometry(i) for i in range(len(model))]


@pytest.mark.parametrize("mirrored", [mirrored_by_the_library, mirrored_by_the_example])
def test_a_mirror_about_the_y_axis_follows_the_rules_of_each_kind(tmp_path, monkeypatch, capsys,
                                                                  mirrored):
    arc, text, line = mirrored(tmp_path, monkeypatch, capsys)
    # The arc runs the other way: the same quarter, now from 90 to 180 about the mirrored centre.
    assert arc == [-50.0, 20.0, 10.0, 90.0, 180.0, 1.0, 0.0]
    # The text keeps reading forwards from its mirrored start point: at -30 degrees, not 150,
    # with its kind, base point setting (3) and sizes as they were.
    assert text == [0.0, 3.0, 1.0, 3.0, 3.0, 0.0, -10.0, 5.0, 1.73205080756888, -1.0]
    assert math.degrees(math.atan2(text[9], text[8])) == pytest.approx(-30)
    assert line == [0.0, 7.0, 1.0, 2.0, 4.0]


def transform_model():
    """Entries 0..3: a text along x, a circle, a block reference, a mark."""
    model = vorn.Model()
    model.read_bytes(b"ch 0 0 1 0 \"a\r\nci 5 5 2\r\nBL 1 2 part\r\npt 3 3 1 0 1\r\n")
    return model


SKEW = vorn.Matrix(1, 0.5, 0, 1)


@pytest.mark.parametrize("matrix, indexes, status, by_kind, first", [
    # Refused: a turn that a block reference cannot follow, a skew that bends the text and that
    # a mark (which keeps its shape) and a block reference cannot follow either.
    (vorn.Matrix.rotate(30), None, vorn.E_REFUSED, {vorn.BLOCK: 1}, [2]),
    (SKEW, None, vorn.E_REFUSED, {vorn.TEXT: 1, vorn.BLOCK: 1, vorn.MARK: 1}, [0, 2, 3]),
    (SKEW, [3, 0, 3], vorn.E_REFUSED, {vorn.TEXT: 1, vorn.MARK: 1}, [0, 3]),
    # Wrong arguments: an index that names no entry, a map that flattens everything or that
    # holds a number that is not finite.
    (vorn.Matrix.move(1, 1), [0, 4], vorn.E_INDEX, None, None),
    (vorn.Matrix.move(1, 1), [-1], vorn.E_INDEX, None, None),
    (vorn.Matrix.scale(0, 1), None, vorn.E_ARGUMENT, None, None),
    (vorn.Matrix.move(math.inf, 0), None, vorn.E_ARGUMENT, None, None),
    (vorn.Matrix(math.nan), [0], vorn.E_ARGUMENT, None, None),
])
def test_a_transform_refused_or_wrong_changes_nothing(matrix, indexes, status, by_kind, first):
    with transform_model() as model:
        before = model.json()
        with pytest.raises(vorn.VornError) as raised:
            model.transform(matrix, indexes, refuse_inexact=True)
        assert raised.value.status == status
        assert model.json() == before
        report = raised.value.report
        if by_kind is None:
            assert report is None
        else:
            assert (report.refused, report.transformed, report.inexact) == (True, 0, len(first))
            assert (report.inexact_by_kind, report.first_inexact) == (by_kind, first)


def test_a_transform_reaches_the_entries_named_once_each_and_says_what_it_bent():
    with transform_model() as model:
        # Entries the map can be followed by exactly: not refused; the others stay.
        report = model.transform(vorn.Matrix.rotate(90), [1, 0, 1], refuse_inexact=True)
        assert (report.transformed, report.inexact, report.refused) == (2, 0, False)
        assert model.geometry(0)[6:] == [0.0, 0.0, 0.0, 1.0]
        assert model.geometry(1) == [-5.0, 5.0, 2.0]
        assert model.geometry(2) == [1.0, 2.0] and model.geometry(3)[:2] == [3.0, 3.0]
        # Without refuse_inexact the skew is done and reported; the circle became a whole
        # ellipse in its place: an arc whose end lies a full turn after its start.
        report = model.transform(SKEW)
        assert (report.transformed, report.inexact, report.first_inexact) == (4, 3, [0, 2, 3])
        assert [model.kind(i) for i in range(4)] == [vorn.TEXT, vorn.ARC, vorn.BLOCK, vorn.MARK]
        assert model.geometry(1)[:2] == list(SKEW(-5, 5)) == [-2.5, 5.0]
        start, end = model.geometry(1)[3:5]
        assert end - start == pytest.approx(360)
        assert model.geometry(2) == [2.0, 2.0]


def test_the_library_describes_each_kind():
    # A line: its curve number, then its two ends, each x naming its y.
    assert vorn.kind_fields(vorn.LINE) == [
        ("CrvNo", vorn.ROLE_CODE, -1, True), ("x1", vorn.ROLE_POINT_X, 2, False),
        ("y1", vorn.ROLE_POINT_Y, 1, False), ("x2", vorn.ROLE_POINT_X, 4, False),
        ("y2", vorn.ROLE_POINT_Y, 3, False)]
    text = vorn.kind_fields(vorn.TEXT)
    assert [f[1] for f in text[6:]] == [vorn.ROLE_POINT_X, vorn.ROLE_POINT_Y,
                                        vorn.ROLE_VECTOR_X, vorn.ROLE_VECTOR_Y]
    with pytest.raises(vorn.VornError):
        vorn.kind_fields(16)


def test_the_rules_have_their_names():
    assert [vorn.rule_name(rule) for rule in range(vorn.RULE_COUNT)] == RULE_NAMES
    assert vorn.rule_name(vorn.RULE_COUNT) == vorn.rule_name(-1) == ""
    # The client's names of the kinds are the library's.
    assert {k: vorn._lib.vorn_kind_name(k).decode() for k in vorn.KIND_NAMES} == vorn.KIND_NAMES
    assert vorn._lib.vorn_kind_name(0) == vorn._lib.vorn_kind_name(16) == b""


def test_the_loss_report_counts_by_rule_and_kind_and_lists_the_entries():
    with lossy_model() as model:
        report = model.check_write()
        assert (report.refused, report.saved, report.blocks_left_out) == (False, False, 1)
        assert (report.left_out, report.first_left_out) == (3, [1, 3, 4])
        assert (report.texts_not_held, report.first_texts_not_held) == (2, [2, 6])
        assert report.by_kind_and_rule == {(vorn.LINE, vorn.RULE_LINE_SHAPE): 1,
                                           (vorn.BLOCK, vorn.RULE_BLOCK_REFERENCE): 1,
                                           (vorn.CIRCLE, vorn.RULE_NON_FINITE): 1}
        assert report.by_rule == {"NonFinite": 1, "BlockReference": 1, "LineShape": 1}
        assert report.count(vorn.RULE_LINE_SHAPE, vorn.LINE) == 1
        assert report.count(vorn.RULE_LINE_SHAPE, vorn.CIRCLE) == 0
        assert model.left_out_count(vorn.RULE_NON_FINITE) == 1
        assert not report.lossless

        # Repaired, nothing is lost, and the counts are those of the last check.
        model.set_geometry(4, [0.0, 0.0, 10.0])
        model.set_geometry(1, [0.0, 5.0, 5.0, 6.0, 6.0])
        model.set_text(2, "cafe")
        model.set_text(6, "dim", vorn.FIELD_FONT)
        model.remove([3])
        assert model.check_write(refuse_losses=True).lossless
        assert model.left_out_count(vorn.RULE_NON_FINITE) == 0
        for kind, rule in [(16, 0), (-1, 0), (0, vorn.RULE_COUNT), (0, -1)]:
            with pytest.raises(vorn.VornError) as raised:
                model.left_out_count(rule, kind)
            assert raised.value.status == vorn.E_ARGUMENT


@pytest.mark.parametrize("options, refused", [
    ({}, False), ({"refuse_blocks": True}, True), ({"refuse_losses": True}, True),
    ({"keep_polylines": True, "refuse_losses": False}, False)])
def test_check_write_tells_a_refusal_and_changes_nothing(tmp_path, options, refused):
    with lossy_model() as model:
        before, json = model.write_bytes()[0], model.json()
        assert model.check_write(**options).refused == refused
        assert model.json() == json
        assert model.write_bytes()[0] == before
    with pytest.raises(TypeError):
        vorn.Model().check_write(refuse_everything=True)


def test_refuse_losses_leaves_the_file_untouched(tmp_path):
    target = tmp_path / "JWC_TEMP.TXT"
    target.write_bytes(LOSSES)
    with lossy_model() as model:
        for write in (lambda: model.write_file(target, refuse_losses=True),
                      lambda: model.write_bytes(refuse_losses=True)):
            with pytest.raises(vorn.VornError) as raised:
                write()
            assert raised.value.status == vorn.E_REFUSED
            assert (raised.value.report.refused, raised.value.report.left_out) == (True, 3)
            assert raised.value.report.first_texts_not_held == [2, 6]
        assert target.read_bytes() == LOSSES
        # Without the option the same model is written, less what it loses.
        written = model.write_file(target)
        assert (written.saved, written.refused, written.left_out) == (True, False, 3)
        assert target.read_bytes() != LOSSES


def points(n):
    """A model of n points, point k at (k, 0)."""
    model = vorn.Model()
    model.read_bytes(b"".join(b"pt %d 0\r\n" % k for k in range(n)))
    return model


def xs(model):
    """Each entry's kind and first number."""
    return [(model.kind(i), model.geometry(i)[0]) for i in range(len(model))]


def test_remove_takes_many_entries_in_one_call_and_keeps_the_order():
    with points(1000) as model:
        model.remove([k for k in range(1000) if k % 3 != 1] + [0, 999])
        assert xs(model) == [(vorn.POINT, float(k)) for k in range(1, 1000, 3)]
        for bad in ([0, 333], [-1]):
            with pytest.raises(vorn.VornError) as raised:
                model.remove(bad)
            assert raised.value.status == vorn.E_INDEX
        assert len(model) == 333
        data = model.write_bytes()[0]
        assert data.count(b"\r\npt ") == 333 and b"pt 2 0\r\n" not in data


def test_insert_and_replace_put_appended_entries_in_place():
    with points(5) as model:
        model.append(vorn.LINE, [0, 0, 1, 1])
        model.insert_appended(2)
        assert [k for k, _ in xs(model)] == [vorn.POINT] * 2 + [vorn.LINE] + [vorn.POINT] * 3
        model.append(vorn.CIRCLE, [7, 7, 1])
        model.append(vorn.POINT, [8, 8])
        model.insert_appended(0, 2)
        assert xs(model)[:3] == [(vorn.CIRCLE, 7.0), (vorn.POINT, 8.0), (vorn.POINT, 0.0)]
        with pytest.raises(vorn.VornError) as raised:
            model.insert_appended(len(model), 1)
        assert raised.value.status == vorn.E_INDEX

    with points(5) as model:
        model.append(vorn.CIRCLE, [9, 9, 1])
        model.append(vorn.LINE, [0, 0, 2, 2])
        model.replace(1, 2)
        assert xs(model) == [(vorn.POINT, 0.0), (vorn.CIRCLE, 9.0), (vorn.LINE, 0.0),
                             (vorn.POINT, 2.0), (vorn.POINT, 3.0), (vorn.POINT, 4.0)]
        model.replace(0, 0)
        assert xs(model)[0] == (vorn.CIRCLE, 9.0) and len(model) == 5
        with pytest.raises(vorn.VornError) as raised:
            model.replace(4, 1)  # the last entry cannot be replaced by itself
        assert raised.value.status == vorn.E_INDEX
        assert len(model) == 5


SETTINGS = ("lg3\r\nlyA\r\nlc5\r\nlt2\r\nlw7\r\n"
            "cn0 2.5 3 0.5 6\r\n"
            "cn\"$<Font A>\r\n"
            "hcw 1 2 3 4 5 6 7 8 9 10.5\r\nhch 1.5 2 3 4 5 6 7 8 9 11\r\n"
            "hcd 0.25 0 0 0 0 0 0 0 0 1\r\nhcc 1 2 3 4 5 6 7 8 9 2\r\n"
            "lg4\r\nly1\r\nlc9\r\ncn\"$<Font B>\r\n"
            "0 0 100 0\r\nch 0 0 1 0 \"caf\u00e9\r\n")


@pytest.mark.parametrize("bom, codec, encoding, written", [
    (b"", "cp932", vorn.ENCODING_ANSI, vorn.ENCODING_ANSI),
    (b"\xef\xbb\xbf", "utf-8", vorn.ENCODING_UTF8, vorn.ENCODING_UTF8),
    (b"\xff\xfe", "utf-16-le", vorn.ENCODING_UTF16LE, vorn.ENCODING_ANSI),
    (b"\xfe\xff", "utf-16-be", vorn.ENCODING_UTF16BE, vorn.ENCODING_ANSI),
])
def test_settings_size_table_and_encodings_as_the_file_gave_them(bom, codec, encoding, written):
    text = SETTINGS if codec != "cp932" else SETTINGS.replace("\u00e9", "e")
    with vorn.Model() as model:
        assert model.read_bytes(bom + text.encode(codec)).encoding == encoding
        assert model.settings() == vorn.Settings(
            layer_group=3, layer=10, colour=5, line_type=2, width=7, size_kind=0, text_colour=6,
            text_width=2.5, text_height=3.0, text_spacing=0.5, encoding_read=encoding,
            encoding_written=written)
        assert model.current_font() == "<Font A>"
        assert model.size_table(1) == vorn.TextSize(1.0, 1.5, 0.25, 1)
        assert model.size_table(10) == vorn.TextSize(10.5, 11.0, 1.0, 2)
        for kind in (0, 11):
            with pytest.raises(vorn.VornError) as raised:
                model.size_table(kind)
            assert raised.value.status == vorn.E_ARGUMENT

        # What a write-back writes, and so whether "é" is held, follows the output encoding.
        held = {vorn.ENCODING_ANSI: 0 if codec == "cp932" else 1, vorn.ENCODING_UTF8: 0}
        for output in (vorn.ENCODING_UTF8, vorn.ENCODING_ANSI):
            model.set_output_encoding(output)
            assert model.settings().encoding_written == output
            assert model.check_write().texts_not_held == held[output]
            assert model.write_bytes()[0].startswith(b"\xef\xbb\xbf") == (
                output == vorn.ENCODING_UTF8)
        with pytest.raises(vorn.VornError) as raised:
            model.set_output_encoding(vorn.ENCODING_UTF16LE)
        assert raised.value.status == vorn.E_ARGUMENT


def test_the_appending_setters_reach_the_appended_entity():
    with vorn.Model() as model:
        model.a_layer_group(2)
        model.a_layer(7)
        model.a_colour(4)
        model.a_flags(1)
        model.append(vorn.LINE, [0, 0, 1, 1])
        model.a_text_size(0, 2.0, 3.0, 0.5, 6)
        model.a_font("<Font C>")
        model.a_base_point(4)
        model.append(vorn.TEXT, [0, 5, 5, 1, 0], "text")
        attr = model.attr(0)
        assert (attr.layer_group, attr.layer, attr.colour, attr.flags) == (2, 7, 4, 1)
        assert model.geometry(1)[:6] == [0.0, 4.0, 0.0, 2.0, 3.0, 0.5]
        assert model.text(1, vorn.FIELD_FONT) == "<Font C>"
        assert model.attr(1).colour == 6
