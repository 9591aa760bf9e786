"""The Python examples against the C++ examples of the same names.

The environment names what the tests need: VORN_LIBRARY (the C interface's shared library),
VORN_OFFSET (the C++ offset example), VORN_INPUTS (selections it moves) and VORN_REFUSED
(selections it refuses), each separated by the path separator, and VORN_STATS_EXPECTED (what
the C++ stats example prints for the first input).
"""
import math
import os
import shutil
import subprocess

import pytest

import mirror
import offset
import stats
import vorn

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
     "offset: 1 block reference is left out of the output, and 1 entity by LineShape; nothing "
     "is written\n"),
    (b"1.5e308 0 1.6e308 1\r\nci 0 0 1\r\n", ("1e308", "0"),
     "offset: 1 entity by NonFinite is left out of the output; nothing is written\n"),
    (UTF16_CAFE, ("10", "-5"), "offset: 1 text loses characters that the output's encoding "
                               "cannot hold; nothing is written\n"),
    (b"0 0 1 0\r\nBL 1 2 part\r\nBL 3 4 part\r\n", ("10", "-5"),
     "offset: 2 block references are left out of the output; nothing is written\n"),
    (b"0 0 1 0\r\n2 2 3 3\0\r\n4 4 5 5\r\n", ("10", "-5"),
     "offset: a NUL character on line 2 cuts the file short; nothing is written\n"),
]


@pytest.mark.parametrize("data, args, message", LOSS_MESSAGES)
def test_offset_refuses_with_the_verdict(tmp_path, monkeypatch, capsys, data, args,
                                                message):
    source = tmp_path / "source.txt"
    source.write_bytes(data)
    cpp, python = run_both(tmp_path, monkeypatch, capsys, source, args)
    assert cpp == (1, message, data)
    assert python == cpp


def test_stats_prints_what_the_cpp_example_prints():
    with vorn.read(INPUTS[0]) as model:
        printed = "".join(line + "\n" for line in stats.stats(model))
    with open(os.environ["VORN_STATS_EXPECTED"], encoding="utf-8") as expected:
        assert printed == expected.read()


# An arc (a quarter circle from 0 to 90), a text at 30 degrees (its vector (√3, 1), to the 15
# digits a write-back keeps) and a line.
ARC_AND_TEXT = (b"ci 50 20 10 0 90 1 0\r\n"
                b"cc3\r\nch 10 5 1.73205080756888 1 \"abc\r\n"
                b"-7 1 -2 4\r\n")


def mirrored_by_the_library(tmp_path, monkeypatch, capsys):
    with vorn.Model.from_bytes(ARC_AND_TEXT) as model:
        report = model.transform(vorn.Matrix.mirror(0, -1, 0, 7))
        assert report == vorn.TransformReport(transformed=3, inexact=0, inexact_by_kind={},
                                              first_inexact=[], refused=False, text="")
        return [list(entry.geometry) for entry in model]


def mirrored_by_the_example(tmp_path, monkeypatch, capsys):
    monkeypatch.chdir(tmp_path)
    (tmp_path / "JWC_TEMP.TXT").write_bytes(ARC_AND_TEXT)
    assert mirror.main(["mirror.py", "JWC_TEMP.TXT", "0", "-1", "0", "7"]) == 0
    assert capsys.readouterr().err == ""
    with vorn.read("JWC_TEMP.TXT") as model:
        return [list(entry.geometry) for entry in model]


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
