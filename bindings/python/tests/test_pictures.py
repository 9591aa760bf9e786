"""Extents, the model as a picture, and what changed between two models."""
import math
import re

import pytest

import vorn
from vorn import DiffChange, Kind

EVERY_KIND = "tests/fixtures/every-kind-but-blocks.txt"

# One entry of each shape measured, after the settings its text needs.
SHAPES = (b"1 2 30 -4\r\nci 5 5 2\r\nci 50 50 25 0 90 1 0\r\nci 0 0 10 0 360 0.5 45\r\n"
          b"cn0 2 3 1 1\r\nch 10 20 1 0 \"abc\r\nsl 0 0 10 0 12 10 -1 9\r\n"
          b"sc 2 2 5 1 0 0 90 5\r\n")
EXTENTS = [
    (0, (1, -4, 30, 2)),  # a line: its ends
    (1, (3, 3, 7, 7)),  # a circle
    (2, (50, 50, 75, 75)),  # a quarter arc
    (3, (-math.sqrt(62.5), -math.sqrt(62.5), math.sqrt(62.5), math.sqrt(62.5))),  # an ellipse at 45
    (4, (10, 20, 18, 23)),  # a text: three characters 2 wide with 1 between, 3 high
    (5, (-1, 0, 12, 10)),  # a four-corner solid
    (6, (2, 2, 7, 7)),  # a quarter sector: its centre and its arc
]


@pytest.mark.parametrize("index, box", EXTENTS, ids=[str(i) for i, _ in EXTENTS])
def test_extents_of_each_shape(index, box):
    with vorn.Model.from_bytes(SHAPES) as model:
        for extents in (model.extents([index]), model[index].extents()):
            got = (extents.min_x, extents.min_y, extents.max_x, extents.max_y)
            assert got == pytest.approx(box, abs=1e-9)


def test_extents_of_chosen_entries_of_the_model_and_of_none():
    with vorn.Model.from_bytes(SHAPES) as model:
        both = model.extents([1, 4, 1])
        assert (both.min_x, both.min_y, both.max_x, both.max_y) == (3, 3, 18, 23)
        assert (both.width, both.height) == (15, 20)
        whole = model.extents()
        assert (whole.min_x, whole.min_y, whole.max_x, whole.max_y) == pytest.approx(
            (-math.sqrt(62.5), -math.sqrt(62.5), 75, 75), abs=1e-9)
        assert model.extents([]) is None
        with pytest.raises(vorn.VornError) as raised:
            model.extents([len(model)])
        assert raised.value.status == vorn.Status.INDEX
    with vorn.Model() as empty:
        assert empty.extents() is None


def test_the_picture_holds_an_element_per_entity_and_the_background():
    with vorn.Model.from_bytes(SHAPES) as model:
        svg = model.to_svg()
        assert svg.startswith("<svg ") and 'width="800" height="600"' in svg
        assert 'fill="#ffffff"/>' in svg and "#ff00ff" not in svg
        # The line and three curves as paths, the solid and the sector filled, the text.
        assert len(re.findall(r"<path ", svg)) == 6 and svg.count("<text ") == 1
        assert ">abc</text>" in svg
        assert model._repr_svg_() == svg
        dark = model.to_svg(highlight=[1], size=(300, 200), background=vorn.Background.BLACK)
        assert 'width="300" height="200"' in dark and 'fill="#000000"/>' in dark
        assert dark.count('stroke="#ff00ff"') == 1
        with pytest.raises(ValueError):
            model.to_svg(size=(0, 10))
        with pytest.raises(ValueError):
            model.to_svg(background=2)
        with pytest.raises(vorn.VornError):
            model.to_svg(highlight=[len(model)])


def test_a_changed_copy_lists_each_change(fixture):
    with vorn.read(fixture(EVERY_KIND)) as a, vorn.read(fixture(EVERY_KIND)) as b:
        assert not vorn.diff(a, b) and vorn.diff(a, b).same == len(a)
        circle = next(b.of_kind(Kind.CIRCLE))
        circle.cr += 1
        last = len(b)
        b.append(Kind.POINT, [1, 2])
        b.remove([0])
        report = vorn.diff(a, b)
        assert (report.removed, report.added, report.changed) == (1, 1, 1)
        assert report.same == len(a) - 2
        removed, added, changed = sorted(report, key=lambda d: d.change)
        assert (removed.change, removed.index_a, removed.index_b) == (DiffChange.REMOVED, 0, None)
        assert (added.change, added.index_a, added.index_b, added.kind) == (
            DiffChange.ADDED, None, last - 1, Kind.POINT)
        assert (changed.index_a, changed.index_b, changed.kind) == (
            circle.index, circle.index - 1, Kind.CIRCLE)
        old = a[circle.index].cr
        assert changed.fields == [vorn.FieldChange("cr", f"{old:g}", f"{old + 1:g}")]
        # The picture: the old circle and the removed entry red, the new circle and the point
        # green.
        svg = report.to_svg(size=(400, 300))
        assert 'width="400"' in svg and svg.count("#00c000") == 2 and svg.count("#ff0000") == 2


def test_a_field_carried_for_one_side_only_is_none():
    with vorn.Model.from_bytes(b"cn0 2 3 1 1\r\nch 0 0 1 0 \"a\r\n") as a, \
            vorn.Model.from_bytes(b"cn1\r\nch 0 0 1 0 \"a\r\n") as b:
        [text] = vorn.diff(a, b)
        assert text.fields[:2] == [vorn.FieldChange("txt.cn", "0", "1"),
                                   vorn.FieldChange("txt.mw", "2", None)]


def test_a_model_and_its_write_back_are_the_same(fixture):
    with vorn.Model.from_bytes(SHAPES) as model:
        with vorn.Model.from_bytes(model.write_bytes()[0]) as back:
            report = vorn.diff(model, back)
            assert not report and len(report) == 0 and report.same == len(model)
        with pytest.raises(TypeError):
            vorn.diff(model, "back")
    # A write-back that leaves an entry out differs by that entry alone.
    with vorn.read(fixture(EVERY_KIND)) as model:
        data, written = model.write_bytes()
        assert written.left_out == 1
        with vorn.Model.from_bytes(data) as back:
            [removed] = vorn.diff(model, back)
            assert removed.change == DiffChange.REMOVED
            assert [removed.index_a] == written.first_left_out
