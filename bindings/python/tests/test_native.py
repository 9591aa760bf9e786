"""The declarations of the C interface: every call of vorn.h is declared, refuses a wrong
argument with a Python exception, and survives null pointers and handles; the structs have the
header's layout."""
import collections
import ctypes
import os
import re
import shutil
import subprocess
import sys

import pytest

import vorn
from vorn import _native

HEADER = "capi/vorn.h"


def test_every_call_of_vorn_h_is_declared(fixture):
    calls = set(re.findall(r"VORN_API [^;]*?\(?\b(vorn_\w+)\)?\(",
                           fixture(HEADER).read_text(encoding="utf-8")))
    assert {"vorn_check_write", "vorn_a_flags", "vorn_kind_texts"} <= calls
    assert sorted(calls ^ set(_native.SIGNATURES)) == []
    assert vorn.interface_version() >= vorn.INTERFACE_VERSION


INTEGERS = (_native.I32, _native.I64, _native.U32)


def _plain(argtype):
    """An argument of the type that converts: 0, 0.0, or a null pointer."""
    if argtype in INTEGERS:
        return 0
    if argtype is ctypes.c_double:
        return 0.0
    return None


DECLARED = sorted((name, argtypes) for name, (_, argtypes) in _native.SIGNATURES.items())
NAMES = [name for name, _ in DECLARED]


@pytest.mark.parametrize("name, argtypes", [d for d in DECLARED if d[1]],
                         ids=[name for name, argtypes in DECLARED if argtypes])
def test_a_wrong_argument_raises_before_the_call(name, argtypes):
    function = getattr(_native.lib, name)
    with pytest.raises(TypeError):
        function()  # too few
    for at, argtype in enumerate(argtypes):
        args = [_plain(t) for t in argtypes]
        args[at] = object()
        # A number argument raises Python's own exceptions; a pointer, which only the package
        # itself passes, ctypes' ArgumentError.
        number = argtype in INTEGERS or argtype is ctypes.c_double
        with pytest.raises(TypeError if number else ctypes.ArgumentError):
            function(*args)
        if number:
            args[at] = "1"
            with pytest.raises(TypeError, match="must be"):
                function(*args)
        if argtype in INTEGERS:  # an integer too large for its C type is not cut short
            args[at] = 1 << 64
            with pytest.raises(OverflowError, match="outside|below"):
                function(*args)
            args[at] = 1.5
            with pytest.raises(TypeError, match="must be an int"):
                function(*args)
        if argtype is ctypes.c_double:
            args[at] = 10 ** 400
            with pytest.raises(OverflowError):
                function(*args)


@pytest.mark.parametrize("name, argtypes", DECLARED, ids=NAMES)
def test_null_handles_and_pointers_return_a_status(name, argtypes):
    """Every call with a null handle, then with a real one, and every pointer null and every
    number 0: a status or nothing, never a crash."""
    if name == "vorn_create":
        _native.lib.vorn_free(_native.lib.vorn_create())
        return
    function = getattr(_native.lib, name)
    with vorn.Model() as model:
        model.read_bytes(b"0 0 1 0\r\nch 0 0 1 0 \"a\r\n")
        # vorn_free of the model's own handle would free it twice; with a null one it is tried.
        for handle in (None,) if name == "vorn_free" else (None, model._live()):
            args = [_plain(t) for t in argtypes]
            if args and argtypes[0] is _native.P:
                args[0] = handle
            result = function(*args)
            if function.restype is _native.I32 and argtypes and argtypes[0] is _native.P:
                expected = vorn.Status.NULL_HANDLE if handle is None else None
                assert result != vorn.Status.OK or name in OK_WITH_NULLS, result
                assert expected is None or result == expected


# Calls that have nothing to do, or nothing to report into, when their pointers are null.
OK_WITH_NULLS = {"vorn_entries", "vorn_entries_table", "vorn_kind_counts", "vorn_check_write", "vorn_write_file",
                 "vorn_read_bytes", "vorn_remove_entries", "vorn_insert_appended",
                 "vorn_replace_entry", "vorn_convert_texts", "vorn_set_kind_geometry",
                 "vorn_set_output_encoding", "vorn_a_layer_group", "vorn_a_layer",
                 "vorn_a_colour", "vorn_a_line_type", "vorn_a_width", "vorn_a_base_point",
                 "vorn_a_point_colour", "vorn_a_solid_colour", "vorn_a_solid_rgb",
                 "vorn_a_flags", "vorn_a_text_size", "vorn_transform", "vorn_copy_entries",
                 "vorn_set_max_threads", "vorn_set_progress"}


def test_the_structs_have_the_layout_docs_c_api_md_gives():
    """Each struct of vorn.h is the struct of _native named alike (vorn_read_report is
    ReadReport), with the same fields in the same order, at the offsets and of the size that
    docs/c-api.md gives for 64-bit machines; its own test compiles them against the header and
    lists them (VORN_C_LAYOUT: "vorn_attr 28", "vorn_attr.flags 24")."""
    listing = os.environ.get("VORN_C_LAYOUT")
    if not listing:
        pytest.skip("no listing of the guide's layout: VORN_C_LAYOUT (ctest sets it)")
    if ctypes.sizeof(ctypes.c_void_p) != 8:
        pytest.skip("the guide gives the offsets of 64-bit machines")
    sizes, fields = {}, collections.defaultdict(list)
    with open(listing, encoding="utf-8") as lines:
        for line in lines.read().splitlines():
            name, value = line.split(" ")
            struct, _, field = name.partition(".")
            if field:
                fields[struct].append((field, int(value)))
            else:
                sizes[struct] = int(value)
    declared = {name: cls for name, cls in vars(_native).items()
                if isinstance(cls, type) and issubclass(cls, ctypes.Structure)}
    assert len(fields) > 10
    for struct, listed in fields.items():
        cls = declared.pop("".join(word.title() for word in struct[len("vorn_"):].split("_")))
        assert [(f, getattr(cls, f).offset) for f, _ in cls._fields_] == listed, struct
        assert ctypes.sizeof(cls) == sizes[struct], struct
    assert declared == {}  # no struct but those of vorn.h


def test_the_names_of_kinds_and_rules_are_the_library_s():
    assert [kind.label for kind in vorn.Kind] == [
        "Line", "Circle", "Arc", "Text", "Point", "Mark", "Dim", "Block", "Solid2", "Solid3",
        "Solid4", "SolidC", "SolidE", "SolidO", "SolidG"]
    assert [rule.label for rule in vorn.Rule] == [
        "NonFinite", "BlockReference", "NoRecord", "LineShape", "CircleShape", "ArcShape",
        "TextShape", "DimShape", "Solid2Shape", "Solid3Shape", "Solid4Shape", "SolidCShape",
        "SolidEShape", "RingShape"]
    assert [rule.label for rule in vorn.ChangeRule] == [
        "SizeKind", "Font", "Flags", "MarkScale", "MarkCode", "Width", "WidthUnwritten",
        "BasePoint", "SolidColour", "TextKind", "DimText", "Polyline", "PointNumber", "Layer",
        "SolidCorners"]
    assert [risk.label for risk in vorn.Risk] == [
        "NulCut", "BadNumbers", "IgnoredLines", "BlockReferences", "Losses", "Changes"]
    assert _native.RISKS == len(vorn.Risk)
    assert (_native.lib.vorn_rule_name(len(vorn.Rule)) == _native.lib.vorn_kind_name(16) ==
            _native.lib.vorn_change_rule_name(len(vorn.ChangeRule)) ==
            _native.lib.vorn_risk_name(len(vorn.Risk)) == b"")


def test_the_library_beside_the_package_is_found(tmp_path):
    """The layout of the Windows ZIP: the package's folder with the library beside it, and no
    VORN_LIBRARY."""
    package = os.path.dirname(vorn.__file__)
    shutil.copytree(package, tmp_path / "vorn", ignore=shutil.ignore_patterns(
        "__pycache__", _native.LIBRARY_NAME))
    shutil.copyfile(_native.lib._name, tmp_path / _native.LIBRARY_NAME)
    env = {k: v for k, v in os.environ.items() if k not in ("VORN_LIBRARY", "PYTHONPATH")}
    run = subprocess.run(
        [sys.executable, "-c", "from vorn import _native; print(_native.lib._name)"],
        env={**env, "PYTHONPATH": str(tmp_path)}, capture_output=True, text=True, cwd=tmp_path)
    assert run.returncode == 0, run.stderr
    assert run.stdout.strip() == str(tmp_path / _native.LIBRARY_NAME)
