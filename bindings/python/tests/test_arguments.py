"""Every call raises Python's own exception for a bad argument, before anything changes:
TypeError for one of the wrong type, OverflowError for an integer beyond its C type, ValueError
for a value or a shape the call cannot take."""
import numpy
import pytest

import vorn

EVERY_KIND = "tests/fixtures/every-kind-but-blocks.txt"
LINES = 3  # of the fixture
BIG = 1 << 40

BAD = [  # (what is called, the exception)
    (lambda m: m.insert_appended("0"), TypeError),
    (lambda m: m.insert_appended(0, 1.5), TypeError),
    (lambda m: m.insert_appended(BIG), OverflowError),
    (lambda m: m.replace(None), TypeError),
    (lambda m: m.replace(0, -BIG), OverflowError),
    (lambda m: m.layer_name("0", 0), TypeError),
    (lambda m: m.layer_name(0, BIG), OverflowError),
    (lambda m: m.size_table(1.0), TypeError),
    (lambda m: m.size_table(BIG), OverflowError),
    (lambda m: m.carried("0"), TypeError),
    (lambda m: m.remove(["0"]), TypeError),
    (lambda m: m.remove([BIG]), OverflowError),
    (lambda m: m.a_colour("red"), TypeError),
    (lambda m: m.a_colour(BIG, vorn.NumberMode.RUNNING), OverflowError),
    (lambda m: m.a_colour(1, 2), ValueError),  # no NumberMode
    (lambda m: m.a_line_type(2.5), TypeError),
    (lambda m: m.a_width(BIG), OverflowError),
    (lambda m: m.a_text_size(1, "wide"), TypeError),
    (lambda m: m.a_text_size(1, 10 ** 400), OverflowError),
    (lambda m: m.a_text_size(BIG), OverflowError),
    (lambda m: m.a_base_point([]), TypeError),
    (lambda m: m.a_point_colour("1"), TypeError),
    (lambda m: m.a_point_colour(1, "1"), ValueError),
    (lambda m: m.a_solid_colour(BIG), OverflowError),
    (lambda m: m.a_solid_rgb(1, 2, "3"), TypeError),
    (lambda m: m.a_flags(-BIG), OverflowError),
    (lambda m: m.a_layer("1"), TypeError),
    (lambda m: m.a_font(3), TypeError),
    (lambda m: m.append(vorn.Kind.LINE, [0, 0, "1", 1]), TypeError),
    (lambda m: m.append(vorn.Kind.LINE, 0), TypeError),
    (lambda m: m.append(99, [0, 0, 1, 1]), ValueError),
    (lambda m: m.transform("move"), TypeError),
    (lambda m: m.transform(vorn.Matrix(), ["0"]), TypeError),
    (lambda m: m.transform(vorn.Matrix(), [BIG]), OverflowError),
    (lambda m: m.write_bytes(polylines=7), ValueError),
    (lambda m: m.read_bytes("text"), TypeError),
    (lambda m: m.written_back_difference("model"), TypeError),
    (lambda m: m[0.0], TypeError),
    (lambda m: setattr(m[0], "x1", "far"), TypeError),
    (lambda m: setattr(m[0], "colour", BIG), OverflowError),
    (lambda m: vorn.Matrix.move("1", 0), TypeError),
    (lambda m: vorn.Matrix.rotate(90, cx=None), TypeError),
    (lambda m: vorn.Matrix.scale(10 ** 400), OverflowError),
    (lambda m: vorn.Matrix.mirror(0, 0, 1, "1"), TypeError),
    (lambda m: vorn.Matrix(1, "0"), TypeError),
    (lambda m: vorn.Matrix(f=10 ** 400), OverflowError),
    (lambda m: vorn.Matrix().then("second"), TypeError),
    (lambda m: vorn.Matrix()("1", 0), TypeError),
    # set_numbers takes rows x the kind's fields, of numbers
    (lambda m: m.set_numbers(vorn.Kind.LINE, [[0, 1, 2, 3, 4]] * (LINES - 1)), ValueError),
    (lambda m: m.set_numbers(vorn.Kind.LINE, [[0, 1, 2, 3, 4]] * (LINES + 1)), ValueError),
    (lambda m: m.set_numbers(vorn.Kind.LINE, [[0] * LINES] * 5), ValueError),  # transposed
    (lambda m: m.set_numbers(vorn.Kind.LINE, [[0, 1, 2, 3, 4]] * (LINES - 1) + [[0, 1]]),
     ValueError),  # ragged
    (lambda m: m.set_numbers(vorn.Kind.LINE, [[0, 1, 2, 3, "4"]] * LINES), TypeError),
    (lambda m: m.set_numbers(vorn.Kind.LINE, ["0, 1, 2, 3, 4"] * LINES), TypeError),
    (lambda m: m.set_numbers(vorn.Kind.LINE, "rows"), TypeError),
    (lambda m: m.set_numbers(vorn.Kind.LINE, 5), TypeError),
]


@pytest.mark.parametrize("call, error", BAD, ids=range(len(BAD)))
def test_a_bad_argument_raises_python_s_exception_and_changes_nothing(fixture, call, error):
    with vorn.read(fixture(EVERY_KIND)) as model:
        assert len(model.indexes(vorn.Kind.LINE)) == LINES
        before = model.json()
        with pytest.raises(error) as raised:
            call(model)
        assert not isinstance(raised.value, vorn.VornError)
        assert model.json() == before


def test_numpy_rows_of_another_shape_or_no_numbers_are_refused(fixture):
    with vorn.read(fixture(EVERY_KIND)) as model:
        rows = model.numbers(vorn.Kind.LINE)
        before = model.json()
        for bad, error in [(rows.T, ValueError), (rows[1:], ValueError),
                           (rows.astype(str), TypeError), (rows[:, :4], ValueError)]:
            with pytest.raises(error):
                model.set_numbers(vorn.Kind.LINE, bad)
        assert model.json() == before
        model.set_numbers(vorn.Kind.LINE, numpy.ascontiguousarray(rows.T).T + 1)
        assert model.numbers(vorn.Kind.LINE).tolist() == (rows + 1).tolist()
