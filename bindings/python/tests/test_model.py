"""Reading, walking and changing a model: the shape a Python tool sees."""
import ctypes
import functools
import json
import os
import re
import sys

import numpy
import pytest

import vorn
from vorn import _native, model as model_module

EVERY_KIND = "tests/fixtures/every-kind-but-blocks.txt"
WITH_BLOCKS = "tests/e2e/cli/fixtures/every-kind.txt"


def one_by_one(model, index):
    """An entry's kind, attributes and numbers through the C interface's one-entry calls."""
    h, kind, attr = model._live(), _native.I32(), _native.Attr()
    values, count = (ctypes.c_double * _native.GEOMETRY_MAX)(), _native.I32()
    assert _native.lib.vorn_entry_kind(h, index, ctypes.byref(kind)) == 0
    assert _native.lib.vorn_entry_attr(h, index, ctypes.byref(attr)) == 0
    assert _native.lib.vorn_entry_geometry(h, index, values, len(values), ctypes.byref(count)) == 0
    return kind.value, tuple(getattr(attr, n) for n in _native.ATTR_NAMES), tuple(values[:count.value])


def test_reading_fails_with_the_report(tmp_path, fixture):
    with pytest.raises(vorn.ReadError) as raised:
        vorn.read(tmp_path / "missing.txt")
    assert raised.value.status == vorn.Status.READ
    assert raised.value.report.status == vorn.ReadStatus.MISSING
    with pytest.raises(vorn.ReadError) as raised:
        vorn.Model.read(tmp_path)
    assert raised.value.report.status == vorn.ReadStatus.FOLDER
    with pytest.raises(vorn.ReadError) as raised:  # the mark of UTF-8, then no UTF-8
        vorn.Model.from_bytes(b"\xef\xbb\xbflg0\r\n\xff\r\n")
    assert raised.value.report.status == vorn.ReadStatus.UNDECODABLE
    # A file that is no exchange file reads, without entries.
    with vorn.Model.from_bytes(b"hello\r\n") as model:
        assert (len(model), model.read_report.recognised) == (0, False)
    # The library takes file names in UTF-8: a name that has none is refused, not mangled into
    # another file's.
    if sys.platform != "win32":
        odd = tmp_path / os.fsdecode(b"\xff.txt")
        odd.write_bytes(fixture(EVERY_KIND).read_bytes())
        with pytest.raises(vorn.VornError) as raised:
            vorn.read(odd)
        assert raised.value.status == vorn.Status.TEXT


def test_every_entry_walks_with_its_kind_attributes_and_named_numbers(fixture):
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        entries = list(model)
        assert len(entries) == len(model) and {e.kind for e in entries} == set(vorn.Kind)
        for entry in entries:
            kind, attr, numbers = one_by_one(model, entry.index)
            assert type(entry) is vorn.ENTRY_CLASSES[entry.kind] and entry.kind == kind
            assert isinstance(entry.kind, vorn.Kind)
            assert entry.attr == attr and entry.layer == attr[2]
            assert entry.geometry == numbers
            fields = vorn.kind_fields(entry.kind)
            assert [f.index for f in fields] == list(range(len(numbers)))
            for f in fields:
                assert entry[f.name] == getattr(entry, f.attribute) == numbers[f.index]
                assert isinstance(entry[f.name], int) == f.integer
            assert entry.points == [(numbers[x], numbers[y]) for x, y in vorn.kind_points(kind)]
            assert model[entry.index] == entry and model[entry.index - len(model)] == entry
        # The texts of a kind, in one call, stand in the order the walk meets its entries.
        for kind in (vorn.Kind.TEXT, vorn.Kind.DIM):
            contents = [e.content for e in entries if e.kind == kind]
            assert contents and contents == model.texts(kind)
        block = next(model.of_kind(vorn.Kind.BLOCK))
        assert block.content == model.texts(vorn.Kind.BLOCK)[0]
        assert not hasattr(block, "font") and not hasattr(entries[0], "content")
        with pytest.raises(KeyError):
            entries[0]["cr"]


def test_setting_through_names_changes_the_model(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        line, text, dim = (next(model.of_kind(k)) for k in
                           (vorn.Kind.LINE, vorn.Kind.TEXT, vorn.Kind.DIM))
        line.x1 += 5
        line["y2"] = -1.25
        dim.lin_x2 = 7
        dim["txt.cc"] = 2
        text.content = "漢字 text"
        text.font = "<Font Z>"
        line.colour = 9
        text.attr = text.attr._replace(layer=11)
        for entry in (line, text, dim):
            assert one_by_one(model, entry.index)[1:] == (entry.attr, entry.geometry)
        assert (line.x1, line.y2, line.colour, dim.lin_x2, dim.txt_cc) == (5.0, -1.25, 9, 7.0, 2)
        assert model[text.index].content == "漢字 text" and text.font == "<Font Z>"
        assert text.layer == 11
        # The same entries, as a fresh read of the write-back finds them.
        data, _ = model.write_bytes()
        with vorn.Model.from_bytes(data) as again:
            assert any(e.kind == vorn.Kind.LINE and e.x1 == 5.0 and e.y2 == -1.25 for e in again)
            assert "漢字 text" in again.texts(vorn.Kind.TEXT)


def test_the_points_of_every_kind_move_together_and_nothing_else(fixture):
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        for entry in model:
            before = entry.geometry
            entry.points = [(x + 1, y - 2) for x, y in entry.points]
            moved = {i for x, y in vorn.kind_points(entry.kind) for i in (x, y)}
            for f in entry.fields:
                shift = (1 if f.role == vorn.Role.POINT_X else -2) if f.index in moved else 0
                assert entry.geometry[f.index] == before[f.index] + shift, (entry.kind, f.name)
            after = entry.geometry
            with pytest.raises(ValueError, match="points, not"):
                entry.points = entry.points + [(0, 0)]
            assert entry.geometry == after


@pytest.mark.parametrize("change, error", [
    (lambda line: setattr(line, "CrvNo", 1.5), vorn.VornError),  # an integer field, not whole
    (lambda line: setattr(line, "CrvNo", 2.0 ** 31), vorn.VornError),
    (lambda line: setattr(line, "geometry", (1.0, 2.0)), vorn.VornError),  # a count of another kind
    (lambda line: setattr(line, "x1", "far"), TypeError),
    (lambda line: setattr(line, "colour", 1 << 40), OverflowError),  # not cut to its low bits
    (lambda line: setattr(line, "attr", (1, 2, 3)), TypeError),
    (lambda line: setattr(line, "content", "a"), AttributeError),
])
def test_a_bad_value_changes_nothing(fixture, change, error):
    with vorn.read(fixture(EVERY_KIND)) as model:
        before = model.json()
        with pytest.raises(error):
            change(model[0])
        assert model.json() == before


class Library:
    """Stands for the library while a refusal is tried: notes every call, and makes none."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        return lambda *args: self.calls.append(name) or 0


def refused_before_the_call(model, monkeypatch, changes, match):
    """Each change raises ValueError without a call into the library, and the model, pending
    attributes included, is as it was."""
    before = model.json()
    library = Library()
    monkeypatch.setattr(model_module, "lib", library)
    for change in changes:
        with pytest.raises(ValueError, match=match):
            change()
    monkeypatch.undo()
    assert library.calls == []
    assert model.json() == before


@pytest.mark.parametrize("number", [-1, 16, 0x7FFFFFFF, -(1 << 31)])
def test_a_layer_outside_0_to_15_raises_before_the_call(fixture, monkeypatch, number):
    with vorn.read(fixture(EVERY_KIND)) as model:
        line = model[0]
        refused_before_the_call(model, monkeypatch, [
            lambda: setattr(line, "layer_group", number),
            lambda: setattr(line, "layer", number),
            lambda: setattr(line, "attr", line.attr._replace(layer_group=number)),
            lambda: setattr(line, "attr", line.attr._replace(layer=number)),
            lambda: model.a_layer_group(number),
            lambda: model.a_layer(number),
        ], match=f"run from 0 to 15, not {number}$")


@pytest.mark.parametrize("text", ["a\0b", "\0", "\t", "a\nb", "\r", "ab\x1f"], ids=repr)
def test_a_text_with_a_control_character_raises_before_the_call(fixture, monkeypatch, text):
    """NUL included: C would cut the text at it without a word."""
    with vorn.read(fixture(EVERY_KIND)) as model:
        entry, dim = (next(model.of_kind(k)) for k in (vorn.Kind.TEXT, vorn.Kind.DIM))
        refused_before_the_call(model, monkeypatch, [
            lambda: setattr(entry, "content", text),
            lambda: setattr(entry, "font", text),
            lambda: setattr(dim, "content", text),
            lambda: model.a_font(text),
            lambda: model.append(vorn.Kind.TEXT, [0, 0, 0, 1, 0], text),
            lambda: model.append(vorn.Kind.DIM, [0, 0, 10, 0, 5, 1, 1, 0], text),
        ], match="holds a control character, which no line of the file can carry")
        assert len(model) == 19


def test_layers_0_and_15_and_texts_from_u0020_up_are_taken(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        line, entry = model[0], next(model.of_kind(vorn.Kind.TEXT))
        line.layer_group, line.layer = 15, 0
        entry.attr = entry.attr._replace(layer_group=0, layer=15)
        entry.content, entry.font = "a b\x7f", "<F \u3000>"
        model.a_layer_group(0)
        model.a_layer(15)
        model.a_font("<G>")
        added = model.append(vorn.Kind.TEXT, [0, 0, 0, 1, 0], " x ")
        assert one_by_one(model, line.index)[1][1:3] == (15, 0)
        assert one_by_one(model, entry.index)[1][1:3] == (0, 15)
        assert (entry.content, entry.font) == ("a b\x7f", "<F \u3000>")
        assert (added.layer_group, added.layer, added.font, added.content) == (0, 15, "<G>", " x ")


def test_entries_know_when_they_have_moved(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        first, circle, last = model[0], next(model.of_kind(vorn.Kind.CIRCLE)), model[-1]
        model.append(vorn.Kind.POINT, [1, 2])  # appending moves nothing
        assert (first.x2, last.index, model[-1].px) == (100.0, 18, 1.0)
        model.transform(vorn.Matrix.scale(2, 1))  # the circle becomes an arc in its place
        assert first.x2 == 200.0
        with pytest.raises(vorn.VornError, match="moved or changed kind"):
            circle.cx
        walk = iter(model)
        next(walk)
        model.remove([0])
        with pytest.raises(vorn.VornError):
            next(walk).geometry
        with pytest.raises(vorn.VornError):
            first.x1 = 3
        with pytest.raises(IndexError):
            model[len(model)]
        with pytest.raises(IndexError):
            model[1 << 40]


def as_the_library_holds_them(model):
    """Every entry's kind, attributes, numbers and texts through the one-entry calls."""
    entries = []
    for index in range(len(model)):
        texts = []
        kind = one_by_one(model, index)[0]
        for field in vorn.kind_texts(kind) if kind else ():
            text, size = ctypes.c_char_p(), _native.I32()
            assert _native.lib.vorn_entry_text(model._live(), index, field, ctypes.byref(text),
                                               ctypes.byref(size)) == 0
            texts.append(text.value.decode())
        entries.append(one_by_one(model, index) + tuple(texts))
    return entries


def as_walked(model):
    return [(e.kind, tuple(e.attr), e.geometry) +
            tuple(getattr(e, f.name.lower()) for f in vorn.kind_texts(e.kind)) for e in model]


CHANGES = {
    "append": lambda m: m.append(vorn.Kind.TEXT, [1, 2, 0, 1, 0], "new"),
    "append a dimension": lambda m: m.append(vorn.Kind.DIM, [0, 0, 10, 0, 5, 1, 1, 0], "d"),
    "insert": lambda m: (m.append(vorn.Kind.POINT, [7, 8]), m.insert_appended(2, 1)),
    "replace": lambda m: (m.append(vorn.Kind.CIRCLE, [1, 1, 3]), m.replace(4, 1)),
    "remove": lambda m: m.remove([5, 1]),
    "remove the last": lambda m: m.remove([len(m) - 1]),
    "transform one": lambda m: m.transform(vorn.Matrix.move(3, 4), [3]),
    "transform a circle into an arc": lambda m: m.transform(
        vorn.Matrix.scale(2, 1), [next(m.of_kind(vorn.Kind.CIRCLE)).index]),
    "transform all": lambda m: m.transform(vorn.Matrix.rotate(90)),
    "set numbers": lambda m: m.set_numbers(vorn.Kind.LINE, [[0, 1, 2, 3, 4]] * len(
        m.indexes(vorn.Kind.LINE))),
    "set a text": lambda m: setattr(next(m.of_kind(vorn.Kind.TEXT)), "content", "set"),
    "convert": lambda m: m.convert_texts([True] * len(m.list_texts())),
}


def test_the_entries_are_the_library_s_after_every_change(fixture):
    """What a walk reads is kept between changes and fetched again only where a change
    touched it: after each change, every entry is what the library holds."""
    with vorn.read(fixture(EVERY_KIND)) as model:
        for name, change in CHANGES.items():
            as_walked(model)  # reads every text, so that the change finds them kept
            change(model)
            assert as_walked(model) == as_the_library_holds_them(model), name
            for kind in vorn.Kind:
                assert model.indexes(kind) == [e.index for e in model.of_kind(kind)], name


def test_a_walk_covers_the_entries_there_were_when_it_began(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        walked = []
        for entry in model:
            model.append(vorn.Kind.POINT, [entry.index, 0])
            walked.append(entry.index)
        assert walked == list(range(19)) and len(model) == 38


def test_a_closed_model_refuses_and_frees_once(fixture):
    model = vorn.read(fixture(EVERY_KIND))
    entry = model[0]
    with model:
        pass
    assert model.closed
    model.close()
    with pytest.raises(ValueError):
        len(model)
    with pytest.raises((ValueError, vorn.VornError)):
        entry.x1


def walk_numbers(model, kind):
    return [list(e.geometry) for e in model.of_kind(kind)]


def test_every_number_of_a_kind_in_one_call(fixture):
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        kinds, attributes = model.kinds(), model.attributes()
        assert (type(kinds), kinds.dtype, type(attributes), attributes.dtype) == (
            numpy.ndarray, numpy.int32, numpy.ndarray, numpy.int32)
        assert kinds.tolist() == [e.kind for e in model]
        assert attributes.tolist() == [list(e.attr) for e in model]
        assert (kinds == vorn.Kind.TEXT).sum() == len(model.indexes(vorn.Kind.TEXT))
        for kind in vorn.Kind:
            rows = model.numbers(kind)
            assert (type(rows), rows.dtype) == (numpy.ndarray, numpy.float64)
            assert rows.shape == (len(model.indexes(kind)), len(vorn.kind_fields(kind)))
            assert rows.tolist() == walk_numbers(model, kind)
            assert model.indexes(kind) == [e.index for e in model.of_kind(kind)]
        rows = model.numbers(vorn.Kind.LINE)
        x1 = vorn.kind_fields(vorn.Kind.LINE).index_of("x1")
        for row in range(len(rows)):
            rows[row, x1] = rows[row, x1] + 1000
        model.set_numbers(vorn.Kind.LINE, rows)
        assert walk_numbers(model, vorn.Kind.LINE) == rows.tolist()
        assert all(e.x1 >= 1000 for e in model.of_kind(vorn.Kind.LINE))
        # Rows as lists do too; a row short, or a code that is not whole, changes nothing.
        model.set_numbers(vorn.Kind.CIRCLE, [[1, 2, 3]] * len(model.indexes(vorn.Kind.CIRCLE)))
        assert walk_numbers(model, vorn.Kind.CIRCLE)[0] == [1.0, 2.0, 3.0]
        before = model.json()
        with pytest.raises(ValueError, match="3 entries of kind Line"):
            model.set_numbers(vorn.Kind.LINE, rows.tolist()[1:])
        bad = [[0.5] + row[1:] for row in rows.tolist()]
        with pytest.raises(vorn.VornError) as raised:
            model.set_numbers(vorn.Kind.LINE, bad)
        assert raised.value.status == vorn.Status.ARGUMENT
        assert model.json() == before
        assert model.texts(vorn.Kind.BLOCK) == [e.content for e in model.of_kind(vorn.Kind.BLOCK)]
        with pytest.raises(vorn.VornError) as raised:
            model.texts(vorn.Kind.LINE)
        assert raised.value.status == vorn.Status.KIND
    with vorn.Model() as empty:
        assert empty.numbers(vorn.Kind.LINE).shape == (0, 5)
        assert (empty.kinds().shape, empty.attributes().shape) == ((0,), (0, 7))


def test_a_column_is_found_by_its_name(fixture):
    """The column of a number in the rows of numbers() and in an entry's geometry, and of an
    attribute in the rows of attributes(), by either spelling of its name."""
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        attributes = model.attributes()
        for kind in vorn.Kind:
            fields, rows = vorn.kind_fields(kind), model.numbers(kind)
            for entry, row in zip(model.of_kind(kind), rows):
                for f in fields:
                    assert fields.index_of(f.name) == fields.index_of(f.attribute) == f.index
                    assert row[fields.index_of(f.name)] == entry[f.name]
                    assert fields.field(f.attribute) == f
                for name in vorn.Attr._fields:
                    assert attributes[entry.index, vorn.Attr.index_of(name)] == getattr(entry, name)
        assert vorn.kind_fields(vorn.Kind.DIM).index_of("txt.x1") == 11
        assert model[0].fields is vorn.kind_fields(model[0].kind)
    for missing, found in [(lambda: vorn.kind_fields(vorn.Kind.LINE).index_of("cr"),
                            "a Line has no number 'cr'; its numbers are CrvNo, x1, y1, x2, y2"),
                           (lambda: vorn.kind_fields(vorn.Kind.CIRCLE).field(None), "no number None"),
                           (lambda: vorn.Attr.index_of("layers"), "no attribute 'layers'")]:
        with pytest.raises(KeyError, match=re.escape(found)):
            missing()


def test_a_slice_of_the_model_is_a_list_of_its_entries(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        entries = list(model)
        for part in (slice(2, 5), slice(-3, None), slice(None, None, -1), slice(1, None, 4),
                     slice(10, 2), slice(-100, 100), slice(5, 1, -2)):
            sliced = model[part]
            assert type(sliced) is list and sliced == entries[part], part
        model[2:4][0].x1 = 77  # the entries are the model's own
        assert model[2].x1 == 77
        assert model[numpy.int64(3)] == entries[3]
        with pytest.raises(ValueError):
            model[::0]
        with pytest.raises(TypeError, match="an int or a slice"):
            model["1"]


def test_the_library_describes_each_kind():
    line = vorn.kind_fields(vorn.Kind.LINE)
    assert [(f.name, f.role, f.partner, f.integer) for f in line] == [
        ("CrvNo", vorn.Role.CODE, None, True), ("x1", vorn.Role.POINT_X, 2, False),
        ("y1", vorn.Role.POINT_Y, 1, False), ("x2", vorn.Role.POINT_X, 4, False),
        ("y2", vorn.Role.POINT_Y, 3, False)]
    assert vorn.kind_points(vorn.Kind.DIM) == ((1, 2), (3, 4), (11, 12))
    assert [f.attribute for f in vorn.kind_fields(vorn.Kind.DIM)][:2] == ["lin_CrvNo", "lin_x1"]
    assert vorn.kind_texts(vorn.Kind.DIM) == {vorn.TextField.CONTENT: "txt.st",
                                              vorn.TextField.FONT: "txt.fo"}
    assert vorn.kind_texts(vorn.Kind.LINE) == {}
    with pytest.raises(ValueError):
        vorn.kind_fields(16)


def test_the_package_found_its_library_where_it_should():
    expected = os.environ.get("VORN_EXPECT_INSTALLED")
    if expected is None:
        pytest.skip("the package of the source tree, with VORN_LIBRARY")
    assert "VORN_LIBRARY" not in os.environ
    package = os.path.dirname(vorn.__file__)
    assert os.path.commonpath([package, expected]) == expected
    assert os.path.dirname(_native.lib._name) == package


def test_every_attribute_of_every_kind_reads_by_its_json_name(fixture):
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        entities = json.loads(model.json())["entities"]
        for entry, entity in zip(model, entities):
            attributes = vorn.kind_attributes(entry.kind)
            assert attributes and all(a.name.split(".")[-2] == "att" for a in attributes)
            for a in attributes:
                value = functools.reduce(dict.__getitem__, a.name.split("."), entity)
                assert entry[a.name] == value, (entry.kind, a.name)
        dim = next(model.of_kind(vorn.Kind.DIM))
        assert {a.name.rpartition("att.")[0] for a in vorn.kind_attributes(vorn.Kind.DIM)} == {
            "", "lin.", "txt."}
        with pytest.raises(KeyError, match="no number or attribute 'att.Color'"):
            dim["att.Color"]
        with pytest.raises(KeyError, match="its attributes txt.att.IPNo"):
            next(model.of_kind(vorn.Kind.TEXT))["att.Col"] = 1


def test_an_attribute_set_by_name_comes_back_unless_the_writer_drops_it(fixture):
    """Each attribute the writer writes, set by name, comes back in a read of the write-back;
    one it does not write cannot be changed, but can be set as it stands."""
    with vorn.read(fixture(WITH_BLOCKS)) as model:
        dim = next(model.of_kind(vorn.Kind.DIM))
        line_colour = dim["lin.att.Col"]
        for kind in vorn.Kind:
            entry = next(model.of_kind(kind))
            for a in vorn.kind_attributes(kind):
                before, json_before = entry[a.name], model.json()
                value = 1 if a.name.endswith(("LGrp", "Lay")) else 5
                value = value if value != before else value + 1
                if a.written:
                    entry[a.name] = value
                    assert entry[a.name] == value, (kind, a.name)
                    continue
                with pytest.raises(TypeError, match=f"does not write {re.escape(a.name)} of a "
                                                    f"{kind.label}") as raised:
                    entry[a.name] = value
                assert raised.value.status == vorn.Status.KIND
                entry[a.name] = before
                assert model.json() == json_before
        # They come back as the report says (a text's colour only with the free size kind,
        # which the library judges), the dimension's line's colour among them.
        with vorn.Model.from_bytes(model.write_bytes()[0]) as back:
            assert model.written_back_difference(back) == ""
            assert next(back.of_kind(vorn.Kind.DIM))["lin.att.Col"] == dim["lin.att.Col"]
            assert dim["lin.att.Col"] != line_colour
        # Own attributes set by name are those the entry's attr gives.
        line = model[0]
        line["att.Col"] = 8
        assert (line.colour, line.attr.colour) == (8, 8)
        with pytest.raises(ValueError):
            line["att.Lay"] = 16
