"""Writing back and knowing first what will not come back; editing, transforming, settings,
appending and the 2.5D text job."""
import math

import pytest

import vorn
from vorn import ChangeRule, Kind, Polylines, Risk, Rule, Status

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


def lossy_model():
    """LOSSES with a character code page 932 lacks in texts 2 (U+00E9) and 6 (U+1F600), and an
    infinite centre on the circle: five losses by four rules."""
    model = vorn.Model.from_bytes(LOSSES)
    model[2].content = "caf\u00e9"
    model[6].font = "dim \U0001F600"
    model[4].cx = math.inf
    return model


def geometry(model):
    return [list(entry.geometry) for entry in model]


def test_the_loss_report_counts_by_rule_and_kind_and_lists_the_entries():
    with lossy_model() as model:
        report = model.check_write()
        assert (report.refused, report.saved, report.blocks_left_out) == (False, False, 1)
        assert (report.left_out, report.first_left_out) == (3, [1, 3, 4])
        assert (report.texts_not_held, report.first_texts_not_held) == (2, [2, 6])
        assert report.by_kind_and_rule == {(Kind.LINE, Rule.LINE_SHAPE): 1,
                                           (Kind.BLOCK, Rule.BLOCK_REFERENCE): 1,
                                           (Kind.CIRCLE, Rule.NON_FINITE): 1}
        assert report.by_rule == {Rule.NON_FINITE: 1, Rule.BLOCK_REFERENCE: 1,
                                  Rule.LINE_SHAPE: 1}
        assert (report.count(Rule.LINE_SHAPE, Kind.LINE), report.count(Rule.LINE_SHAPE, Kind.CIRCLE)) == (1, 0)
        assert report.text == ("1 block reference is left out of the output, and 1 entity by "
                               "NonFinite, 1 entity by LineShape; 2 texts lose characters that "
                               "the output's encoding cannot hold")
        assert not report.lossless
        # Repaired, nothing is lost.
        model[4].cx = 0
        model[1].geometry = [0.0, 5.0, 5.0, 6.0, 6.0]
        model[2].content = "cafe"
        model[6].font = "dim"
        model.remove([3])
        assert model.check_write(refuse_losses=True).lossless


@pytest.mark.parametrize("options, refused", [
    ({}, False), ({"refuse_blocks": True}, True), ({"refuse_losses": True}, True),
    ({"polylines": Polylines.AT_THE_END, "refuse_losses": False}, False),
    ({"refuse_changes": True, "refuse_nul_cut": True}, True)])
def test_check_write_tells_a_refusal_and_changes_nothing(options, refused):
    with lossy_model() as model:
        before, json = model.write_bytes()[0], model.json()
        assert model.check_write(**options).refused == refused
        assert model.json() == json
        assert model.write_bytes()[0] == before
        with pytest.raises(TypeError):
            model.check_write(refuse_everything=True)


def test_a_refused_write_carries_its_report_and_leaves_the_file(tmp_path):
    target = tmp_path / "JWC_TEMP.TXT"
    target.write_bytes(LOSSES)
    with lossy_model() as model:
        for write in (lambda: model.write(target, refuse_losses=True),
                      lambda: model.write_bytes(refuse_blocks=True)):
            with pytest.raises(vorn.RefusedError) as raised:
                write()
            assert raised.value.status == Status.REFUSED
            assert (raised.value.report.refused, raised.value.report.left_out) == (True, 3)
            assert raised.value.report.first_texts_not_held == [2, 6]
        assert target.read_bytes() == LOSSES
        # Without the options the same model is written, less what it loses, as in memory.
        written = model.write(target)
        assert (written.saved, written.refused, written.left_out) == (True, False, 3)
        assert target.read_bytes() == model.write_bytes()[0] != LOSSES


# Each option and the risk it refuses.
REFUSALS = {"refuse_nul_cut": Risk.NUL_CUT, "refuse_bad_numbers": Risk.BAD_NUMBERS,
            "refuse_ignored_lines": Risk.IGNORED_LINES, "refuse_blocks": Risk.BLOCK_REFERENCES,
            "refuse_losses": Risk.LOSSES, "refuse_changes": Risk.CHANGES}


@pytest.mark.parametrize("data, risks, verdict", [
    (b"0 0 1 1\r\n2 2 3 3\0\r\n4 4 5 5\r\n", {Risk.NUL_CUT: 1},
     "a NUL character on line 2 cuts the file short"),
    (b"0 0 1 1\r\n0 0 1 x\r\n", {Risk.BAD_NUMBERS: 1},
     "1 line holds numbers that are no numbers, read as 0 (line 2)"),
    (b"what\r\n0 0 1 1\r\nnot\r\n", {Risk.IGNORED_LINES: 2},
     "2 lines that no command takes are left out (lines 1, 3)"),
    # A block reference is a loss too.
    (b"BL 1 2 door\r\n0 0 1 1\r\n", {Risk.BLOCK_REFERENCES: 1, Risk.LOSSES: 1},
     "1 block reference is left out of the output"),
    (b"0 0 1 1\r\n5 5 5 5\r\n", {Risk.LOSSES: 1}, "1 entity by LineShape is left out of the output"),
    (b"cn-3\r\nch 0 0 1 0 \"a\r\n", {Risk.CHANGES: 1},
     "1 value comes back different in 1 entity: 1 by SizeKind"),
], ids=["nul-cut", "bad-numbers", "ignored-lines", "block", "loss", "change"])
def test_each_option_refuses_only_its_own_risk_with_the_verdict(data, risks, verdict):
    with vorn.Model.from_bytes(data) as model:
        report = model.check_write()
        assert report.risks == {risk: risks.get(risk, 0) for risk in Risk}
        assert (report.verdict, report.safe, report.refused_by) == (verdict, False, frozenset())
        for option, risk in REFUSALS.items():
            if risk not in risks:
                written = model.write_bytes(**{option: True})
                assert written[0] and not written[1].refused, option
                continue
            with pytest.raises(vorn.RefusedError) as raised:
                model.write_bytes(**{option: True})
            refused = raised.value.report
            assert refused.refused_by == {risk}
            assert raised.value.message == refused.verdict == verdict + "; nothing is written"
        # Every option but the risks' own lets it through.
        others = {option: True for option, risk in REFUSALS.items() if risk not in risks}
        assert not model.check_write(**others).refused


def test_the_verdict_joins_every_risk_and_lists_the_changes():
    # Numbers that are no numbers (line 1), a line no command takes (line 2), a block
    # reference (line 3), a line of no length (line 4), a font left empty and a size kind the
    # writer does not keep (lines 5 to 8), and a NUL that cuts the file short (line 9).
    data = (b"0 0 1 x\r\nwhat\r\nBL 1 2 door\r\n5 5 5 5\r\ncn\"$<>\r\ncn-3\r\n"
            b"ch 0 0 1 0 \"a\r\nch 0 5 1 0 \"b\r\n2 2 3 3\0\r\n4 4 5 5\r\n")
    with vorn.Model.from_bytes(data) as model:
        report = model.check_write(refuse_nul_cut=True)
        assert report.risks == {Risk.NUL_CUT: 1, Risk.BAD_NUMBERS: 1, Risk.IGNORED_LINES: 1,
                                Risk.BLOCK_REFERENCES: 1, Risk.LOSSES: 2, Risk.CHANGES: 4}
        assert (report.refused, report.refused_by) == (True, {Risk.NUL_CUT})
        assert report.verdict == (
            "a NUL character on line 9 cuts the file short; 1 line holds numbers that are no "
            "numbers, read as 0 (line 1); 1 line that no command takes is left out (line 2); 1 "
            "block reference is left out of the output, and 1 entity by LineShape; "
            + report.change_text + "; nothing is written")
        assert report.change_text == ("4 values come back different in 2 entities: 2 by "
                                      "SizeKind, 2 by Font")
        assert (report.changed, report.changes_by_rule) == (
            2, {ChangeRule.SIZE_KIND: 2, ChangeRule.FONT: 2})
        assert [(c.index, c.kind, c.rule, c.field) for c in report.first_changes] == [
            (3, Kind.TEXT, ChangeRule.SIZE_KIND, "txt.cn"),
            (3, Kind.TEXT, ChangeRule.FONT, "txt.fo"),
            (4, Kind.TEXT, ChangeRule.SIZE_KIND, "txt.cn"),
            (4, Kind.TEXT, ChangeRule.FONT, "txt.fo")]
        # The font comes back as the current one, the default.
        assert [(c.before, c.after) for c in report.first_changes[:2]] == [
            ("-3", "1"), ("<>", "<ＭＳ ゴシック>")]
        # Read again from a clean file, the model runs none of the read's risks.
        model.read_bytes(b"0 0 1 1\r\n")
        clean = model.write_bytes(**{option: True for option in REFUSALS})[1]
        assert (clean.safe, clean.verdict, clean.first_changes) == (True, "", [])
    # A model never read has no read to judge.
    with vorn.Model() as model:
        model.append(Kind.LINE, [0, 0, 1, 1])
        assert model.check_write(**{option: True for option in REFUSALS}).safe


# The lines of interest a polyline and a circle are written as, and the values changed by the
# polyline rule: the group's curve number on each line that leaves it, or its position when
# it moves after the rest.
@pytest.mark.parametrize("polylines, lines, changed", [
    (Polylines.IN_PLACE, [b"pl", b"0 0 1 0", b"1 0 1 1", b"#", b"ci 0 0 5"], 0),
    (Polylines.AT_THE_END, [b"ci 0 0 5", b"pl", b"0 0 1 0", b"1 0 1 1", b"#"], 2),
    (Polylines.APART, [b"0 0 1 0", b"1 0 1 1", b"ci 0 0 5"], 2),
])
def test_polylines_are_written_as_the_option_says(polylines, lines, changed):
    with vorn.Model.from_bytes(b"pl\r\n0 0 1 0\r\n1 0 1 1\r\n#\r\nci 0 0 5\r\n") as model:
        data, report = model.write_bytes(polylines=polylines)
        written = [line for line in data.split(b"\r\n") if line in lines]
        assert written == lines
        assert report.changes_by_rule.get(ChangeRule.POLYLINE, 0) == changed
        with pytest.raises(ValueError):
            model.write_bytes(polylines=3)


def test_a_failed_save_says_why_in_the_report(tmp_path):
    with vorn.Model.from_bytes(b"0 0 1 0\r\n") as model:
        with pytest.raises(vorn.WriteError) as raised:
            model.write(tmp_path / "no" / "folder.txt")
        assert raised.value.report.save_failure == vorn.SaveFailure.NO_FOLDER
        assert raised.value.report.saved is False
        (tmp_path / "taken").mkdir()
        with pytest.raises(vorn.WriteError) as raised:
            model.write(tmp_path / "taken")
        assert raised.value.report.save_failure == vorn.SaveFailure.FOLDER_IN_PLACE


def test_a_name_with_a_nul_is_refused_before_any_file_is_touched(tmp_path):
    # The library would see the name before the NUL, that of a file that exists.
    target = tmp_path / "JWC_TEMP.TXT"
    target.write_bytes(b"0 0 1 0\r\n")
    for name in [str(target) + "\0.bak", bytes(target) + b"\0.bak"]:
        with vorn.Model.from_bytes(b"0 0 2 0\r\n") as model:
            with pytest.raises(ValueError, match="NUL"):
                model.write(name)
        with pytest.raises(ValueError, match="NUL"):
            vorn.read(name)
    assert target.read_bytes() == b"0 0 1 0\r\n"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["JWC_TEMP.TXT"]


def points(n):
    """A model of n points, point k at (k, 0)."""
    return vorn.Model.from_bytes(b"".join(b"pt %d 0\r\n" % k for k in range(n)))


def xs(model):
    """Each entry's kind and first number."""
    return [(entry.kind, entry.geometry[0]) for entry in model]


def test_remove_takes_many_entries_in_one_call_and_keeps_the_order():
    with points(1000) as model:
        model.remove([k for k in range(1000) if k % 3 != 1] + [0, 999])
        assert xs(model) == [(Kind.POINT, float(k)) for k in range(1, 1000, 3)]
        for bad in ([0, 333], [-1]):
            with pytest.raises(vorn.VornError) as raised:
                model.remove(bad)
            assert raised.value.status == Status.INDEX
        assert len(model) == 333
        model.remove([])
        assert len(model) == 333


def test_insert_and_replace_put_appended_entries_in_place():
    with points(5) as model:
        line = model.append(Kind.LINE, [0, 0, 1, 1])
        assert (line.index, line.kind, line.x2) == (5, Kind.LINE, 1.0)
        model.insert_appended(2)
        assert [k for k, _ in xs(model)] == [Kind.POINT] * 2 + [Kind.LINE] + [Kind.POINT] * 3
        model.append(Kind.CIRCLE, [7, 7, 1])
        model.append(Kind.POINT, [8, 8])
        model.insert_appended(0, 2)
        assert xs(model)[:3] == [(Kind.CIRCLE, 7.0), (Kind.POINT, 8.0), (Kind.POINT, 0.0)]
        with pytest.raises(vorn.VornError) as raised:
            model.insert_appended(len(model), 1)
        assert raised.value.status == Status.INDEX
    with points(5) as model:
        model.append(Kind.CIRCLE, [9, 9, 1])
        model.append(Kind.LINE, [0, 0, 2, 2])
        model.replace(1, 2)
        assert xs(model) == [(Kind.POINT, 0.0), (Kind.CIRCLE, 9.0), (Kind.LINE, 0.0),
                             (Kind.POINT, 2.0), (Kind.POINT, 3.0), (Kind.POINT, 4.0)]
        model.replace(0, 0)
        assert xs(model)[0] == (Kind.CIRCLE, 9.0) and len(model) == 5
        with pytest.raises(vorn.VornError):
            model.append(Kind.BLOCK, [0, 0])  # block references cannot be appended


@pytest.mark.parametrize("made, matrix", [
    (lambda: vorn.Matrix.move(2, 3), vorn.Matrix(1, 0, 0, 1, 2, 3)),
    (lambda: vorn.Matrix.rotate(90), vorn.Matrix(0, -1, 1, 0, 0, 0)),  # quarter turns exact
    (lambda: vorn.Matrix.rotate(180, 1, 2), vorn.Matrix(-1, 0, 0, -1, 2, 4)),
    (lambda: vorn.Matrix.scale(2, 3, 1, 1), vorn.Matrix(2, 0, 0, 3, -1, -2)),
    (lambda: vorn.Matrix.mirror(0, 1, 1, 2), vorn.Matrix(0, 1, 1, 0, -1, 1)),  # y = x + 1
    (lambda: vorn.Matrix.mirror(4, 4, 4, 4), vorn.Matrix()),  # no line: the identity
    (lambda: vorn.Matrix.move(2, 3).then(vorn.Matrix.rotate(90)), vorn.Matrix(0, -1, 1, 0, -3, 2)),
    (lambda: vorn.Matrix(0, -1, 1, 0, -3, 2).inverse(), vorn.Matrix(0, 1, -1, 0, -2, -3)),
    (lambda: vorn.Matrix.scale(0, 1).inverse(), vorn.Matrix.scale(0, 1)),  # none: itself
])
def test_the_maps_are_the_library_s(made, matrix):
    assert made() == matrix


def transform_model():
    """Entries 0..3: a text along x, a circle, a block reference, a mark."""
    return vorn.Model.from_bytes(b"ch 0 0 1 0 \"a\r\nci 5 5 2\r\nBL 1 2 part\r\npt 3 3 1 0 1\r\n")


SKEW = vorn.Matrix(1, 0.5, 0, 1)


@pytest.mark.parametrize("matrix, indexes, error, by_kind, first", [
    (vorn.Matrix.rotate(30), None, vorn.RefusedError, {Kind.BLOCK: 1}, [2]),
    (SKEW, None, vorn.RefusedError, {Kind.TEXT: 1, Kind.BLOCK: 1, Kind.MARK: 1}, [0, 2, 3]),
    (SKEW, [3, 0, 3], vorn.RefusedError, {Kind.TEXT: 1, Kind.MARK: 1}, [0, 3]),
    (vorn.Matrix.move(1, 1), [0, 4], vorn.VornError, None, None),
    (vorn.Matrix.scale(0, 1), None, vorn.VornError, None, None),
    (vorn.Matrix.move(math.inf, 0), None, vorn.VornError, None, None),
])
def test_a_transform_refused_or_wrong_changes_nothing(matrix, indexes, error, by_kind, first):
    with transform_model() as model:
        before = model.json()
        with pytest.raises(error) as raised:
            model.transform(matrix, indexes, refuse_inexact=True)
        assert model.json() == before
        if by_kind is not None:
            report = raised.value.report
            assert (report.refused, report.transformed, report.inexact) == (True, 0, len(first))
            assert (report.inexact_by_kind, report.first_inexact) == (by_kind, first)


def test_a_transform_follows_each_kind_and_says_what_it_bent():
    with transform_model() as model:
        report = model.transform(vorn.Matrix.rotate(90), [1, 0, 1], refuse_inexact=True)
        assert (report.transformed, report.inexact, report.refused) == (2, 0, False)
        assert geometry(model)[1] == [-5.0, 5.0, 2.0]
        assert report.text == ""
        report = model.transform(SKEW)
        assert (report.transformed, report.inexact, report.first_inexact) == (4, 3, [0, 2, 3])
        # The block reference is the verdict's: a write-back leaves it out.
        assert report.text == ("2 entities cannot follow the map exactly and were brought as "
                               "close as they allow: 1 Text, 1 Mark")
        # The circle became a whole ellipse in its place: an arc of a full turn.
        arc = model[1]
        assert arc.kind == Kind.ARC and (arc.cx, arc.cy) == SKEW(-5, 5)
        assert arc.ea - arc.sa == pytest.approx(360)


SETTINGS = ("lg3\r\nlyA\r\nlc5\r\nlt2\r\nlw7\r\n"
            "cn0 2.5 3 0.5 6\r\n"
            "cn\"$<Font A>\r\n"
            "hcw 1 2 3 4 5 6 7 8 9 10.5\r\nhch 1.5 2 3 4 5 6 7 8 9 11\r\n"
            "hcd 0.25 0 0 0 0 0 0 0 0 1\r\nhcc 1 2 3 4 5 6 7 8 9 2\r\n"
            "lg4\r\nly1\r\nlc9\r\ncn\"$<Font B>\r\n"
            "0 0 100 0\r\nch 0 0 1 0 \"caf\u00e9\r\n")
E = vorn.Encoding


@pytest.mark.parametrize("bom, codec, encoding, written", [
    (b"", "cp932", E.ANSI, E.ANSI),
    (b"\xef\xbb\xbf", "utf-8", E.UTF8, E.UTF8),
    (b"\xff\xfe", "utf-16-le", E.UTF16LE, E.ANSI),
    (b"\xfe\xff", "utf-16-be", E.UTF16BE, E.ANSI),
])
def test_settings_size_table_and_encodings_as_the_file_gave_them(bom, codec, encoding, written):
    text = SETTINGS if codec != "cp932" else SETTINGS.replace("\u00e9", "e")
    with vorn.Model.from_bytes(bom + text.encode(codec)) as model:
        assert model.read_report.encoding == encoding
        assert not model.read_report.odd_byte
    # A UTF-16 file of odd length: its last byte, half a code unit, is said.
    if codec.startswith("utf-16"):
        with vorn.Model.from_bytes(bom + text.encode(codec) + b"x") as model:
            assert model.read_report.odd_byte
    with vorn.Model.from_bytes(bom + text.encode(codec)) as model:
        assert model.settings() == vorn.Settings(
            layer_group=3, layer=10, colour=5, line_type=2, width=7, size_kind=0, text_colour=6,
            text_width=2.5, text_height=3.0, text_spacing=0.5, encoding_read=encoding,
            encoding_written=written, base_point=0, font="<Font A>")
        assert model.current_font() == "<Font A>"
        assert model.size_table(1) == vorn.TextSize(1.0, 1.5, 0.25, 1)
        assert model.size_table(10) == vorn.TextSize(10.5, 11.0, 1.0, 2)
        for kind in (0, 11):
            with pytest.raises(vorn.VornError):
                model.size_table(kind)
        held = {E.ANSI: 0 if codec == "cp932" else 1, E.UTF8: 0}
        for output in (E.UTF8, E.ANSI):
            model.output_encoding = output
            assert model.output_encoding == output
            assert model.check_write().texts_not_held == held[output]
            assert model.write_bytes()[0].startswith(b"\xef\xbb\xbf") == (output == E.UTF8)
        with pytest.raises(vorn.VornError):
            model.output_encoding = E.UTF16LE
        assert model.layer_name(3, 10) == ""
        with pytest.raises(vorn.VornError):
            model.layer_name(16, 0)


def test_the_appending_setters_reach_the_appended_entity():
    with vorn.Model() as model:
        model.a_layer_group(2)
        model.a_layer(7)
        model.a_colour(4)
        model.a_flags(1)
        line = model.append(Kind.LINE, [0, 0, 1, 1])
        model.a_text_size(0, 2.0, 3.0, 0.5, 6)
        model.a_font("<Font C>")
        model.a_base_point(4)
        text = model.append(Kind.TEXT, [0, 5, 5, 1, 0], "text")
        assert line.attr[1:4] + (line.flags,) == (2, 7, 4, 1)
        assert (text.cc, text.cn, text.mw, text.mh, text.md) == (4, 0, 2.0, 3.0, 0.5)
        assert (text.font, text.content, text.colour) == ("<Font C>", "text", 6)
        with pytest.raises(UnicodeEncodeError):  # a lone surrogate has no UTF-8
            model.a_font("\udc80")


TEXTS = (b"lg0\r\nly3\r\n"
         b"c2 100 50 300 0 \"1.2,3.4V\r\n"
         b"junk\r\n"
         b"ch 0 0 1 0 \"\x8a\xbf\x8e\x9a\r\n"  # 漢字 in Shift-JIS
         b"BL 1 2 part\r\n")


def test_the_text_job_lists_previews_and_converts():
    with vorn.Model.from_bytes(TEXTS) as model:
        report = model.read_report
        assert (report.lines, report.ignored, report.first_ignored) == (6, 1, [4])
        assert model.list_texts() == ["1.2,3.4V"]
        assert model.preview_texts([True]) == ["1200,3400V"]
        model.convert_texts([True])
        assert model[0].content == "1200,3400V"
        data, written = model.write_bytes()
        assert (written.blocks_left_out, written.escaped, written.saved) == (1, False, False)
        assert b'"1200,3400V\r\n' in data and '"漢字'.encode("cp932") in data
        assert '"entities"' in model.json()


def test_a_read_back_is_compared_by_what_the_file_carries():
    # The text's size kind -3 comes back as 1, as the report says: no difference; a colour that
    # comes back otherwise is one.
    drawing = b"lc3\r\n0 0 1 1\r\ncn-3\r\nch 0 0 1 0 \"a\r\n"
    with vorn.Model.from_bytes(drawing) as model:
        assert model.carried(0) == {"att.LGrp": "0", "att.Lay": "0", "att.Attr": "0",
                                    "att.Col": "3", "att.Ltp": "1", "x1": "0", "y1": "0",
                                    "x2": "1", "y2": "1"}
        assert model.carried(1)["txt.cn"] == "-3"
        with vorn.Model.from_bytes(model.write_bytes()[0]) as back:
            assert back.carried(1)["txt.cn"] == "1"
            assert model.written_back_difference(back) == ""
        with vorn.Model.from_bytes(drawing.replace(b"lc3", b"lc4")) as other:
            assert model.written_back_difference(other) == "entry 0 (Line): att.Col 3 -> 4"
        with pytest.raises(vorn.VornError):
            model.carried(2)
        with pytest.raises(TypeError):
            model.written_back_difference(drawing)


def carried(model, indexes):
    return [model.carried(index) for index in indexes]


def test_copies_are_appended_with_every_value_in_the_order_given(fixture):
    with vorn.read(fixture("tests/e2e/cli/fixtures/every-kind.txt")) as model:
        count, chosen = len(model), [4, 0, 4, len(model) - 1]
        copies = model.copy(chosen)
        assert copies == list(range(count, count + 4)) and copies.report is None
        assert carried(model, copies) == carried(model, chosen)
        assert [model[i].kind for i in copies] == [model[i].kind for i in chosen]
        # Moved, the copies follow the map and the originals stay.
        before = carried(model, range(count))
        moved = model.copy([0, 4], vorn.Matrix.move(10, 0))
        assert moved.report.transformed == 2 and moved.report.text == ""
        assert carried(model, range(count)) == before
        assert [model[i].points for i in moved] == [[(x + 10, y) for x, y in model[i].points]
                                                    for i in (0, 4)]
        # Each kind as a transform maps it: the copy of every entry equals the entry mapped.
        mapped = model.copy(range(count), vorn.Matrix.rotate(90, 1, 2))
        model.transform(vorn.Matrix.rotate(90, 1, 2), range(count))
        assert carried(model, mapped) == carried(model, range(count))


def test_a_copy_refused_or_wrong_appends_nothing():
    with transform_model() as model:
        before = model.json()
        for call, error in [(lambda: model.copy([0, 4]), IndexError),
                            (lambda: model.copy([0], vorn.Matrix.scale(0, 1)), ValueError),
                            (lambda: model.copy([0, 3], SKEW, refuse_inexact=True),
                             vorn.RefusedError),
                            (lambda: model.copy(None), TypeError),
                            (lambda: model.copy([0], "move"), TypeError)]:
            with pytest.raises(error):
                call()
            assert model.json() == before
        report = model.copy([0, 3], SKEW).report
        assert (report.inexact, report.first_inexact) == (2, [4, 5])
        assert report.text.startswith("2 entities cannot follow the map exactly")


def test_the_copies_of_a_polyline_form_one_of_their_own():
    with vorn.Model.from_bytes(b"pl\r\n0 0 1 0\r\n1 0 1 1\r\n#\r\nci 0 0 5\r\n") as model:
        model.copy([0, 1], vorn.Matrix.move(0, 5))
        data = model.write_bytes()[0].split(b"\r\n")
        groups = [line for line in data if line in (b"pl", b"#")]
        assert groups == [b"pl", b"#", b"pl", b"#"]
        assert data[data.index(b"pl", data.index(b"#")) + 1] == b"0 5 1 5"


def test_a_text_in_the_current_style():
    with vorn.Model.from_bytes(SETTINGS.replace("\u00e9", "e").encode("cp932") +
                               b"cc7\r\n") as model:
        model.a_font("<pending>")  # which the text does not take
        model.a_layer(3)
        settings = model.settings()
        text = model.append_text("new text", 10, 20, 90)
        assert (text.index, text.kind, text.content) == (len(model) - 1, Kind.TEXT, "new text")
        assert (text.x1, text.y1, text.x2, text.y2) == (10, 20, 0, 1)  # a quarter turn, exact
        assert (text.no, text.cn, text.cc, text.font) == (0, settings.size_kind,
                                                          settings.base_point, settings.font)
        assert (text.mw, text.mh, text.md) == (settings.text_width, settings.text_height,
                                                settings.text_spacing)
        assert (text.layer_group, text.layer, text.flags) == (settings.layer_group,
                                                              settings.layer, 0)
        assert (settings.base_point, settings.font) == (7, "<Font A>")
        for content, error in [("", ValueError), ("   ", ValueError), ("a\tb", ValueError),
                               ("\udc80", UnicodeEncodeError), (5, TypeError)]:
            with pytest.raises(error):
                model.append_text(content, 0, 0)
        with pytest.raises(ValueError):
            model.append_text("x", math.inf, 0)
    with vorn.Model() as model:  # no current font: the default one
        assert model.append_text("x", 0, 0).font == model.settings().font == vorn.DEFAULT_FONT
        assert vorn.DEFAULT_FONT == "<\uff2d\uff33 \u30b4\u30b7\u30c3\u30af>"


@pytest.mark.parametrize("text, ansi, utf8", [
    ("plain text", None, None),
    ("caf\u00e9", 3, None),  # é: not in code page 932
    ("漢字\u00e9", 2, None),  # the index in the str, not the 6 bytes of UTF-8 before it
    ("\U0001F600 x", 0, None),
    ("a\tb", 1, 1),  # a control character, which no line of the file can carry
    ("漢字\0\u00e9", 2, 2),  # a NUL, at which C would end the text
    ("漢\u00e9\0", 1, 2),
    ("ab\udc80c", 2, 2),  # a lone surrogate, which no file holds
    ("", None, None),
])
def test_first_not_held_is_an_index_of_the_str(text, ansi, utf8):
    with vorn.Model() as model:
        assert model.first_not_held(text) == ansi
        model.output_encoding = vorn.Encoding.UTF8
        assert model.first_not_held(text) == utf8
        with pytest.raises(TypeError):
            model.first_not_held(b"bytes")


def test_a_read_report_words_its_risks():
    with vorn.Model.from_bytes(b"0 0 1 x\r\nwhat\r\n0 0 1 1\r\n2 2 3 3\0\r\n4 4 5 5\r\n") as model:
        report = model.read_report
        assert (report.nul_cut_text, report.bad_number_text, report.ignored_text) == (
            "a NUL character on line 4 cuts the file short",
            "1 line holds numbers that are no numbers, read as 0 (line 1)",
            "1 line that no command takes is left out (line 2)")
        # The verdict on a write-back joins the same words.
        verdict = model.check_write().verdict
        assert all(text in verdict for text in (report.nul_cut_text, report.bad_number_text,
                                                report.ignored_text))
        model.read_bytes(b"0 0 1 1\r\n")
        report = model.read_report
        assert (report.status_text, report.nul_cut_text, report.bad_number_text,
                report.ignored_text) == ("", "", "", "")
