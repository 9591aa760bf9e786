"""The Python clients against the C++ examples, and the module's marshalling of each struct.

The environment names what the tests need: VORN_LIBRARY (the C interface's shared library),
VORN_OFFSET (the C++ offset example), VORN_INPUTS (selections it moves) and VORN_REFUSED
(selections it refuses), each separated by the path separator, and VORN_STATS_EXPECTED (what
the C++ stats example prints for the first input).
"""
import os
import shutil
import subprocess

import pytest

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
