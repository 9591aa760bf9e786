"""vorn: the exchange file of the CAD host from Python, over the vorn library's C interface.

    import vorn

    with vorn.read("JWC_TEMP.TXT") as model:
        for entry in model:
            if entry.kind == vorn.Kind.LINE:
                entry.x1 += 10
        try:
            model.write("JWC_TEMP.TXT", refuse_nul_cut=True, refuse_blocks=True,
                        refuse_losses=True)
        except vorn.RefusedError as refused:
            print(refused.report.verdict)

Every failed call raises VornError, also the built-in exception that fits (FileNotFoundError,
ValueError, IndexError ...); ReadError, WriteError and RefusedError carry their report, and
str() says what failed in the library's words. Bulk access (Model.numbers, kinds, attributes)
gives numpy arrays. A model may be used from several threads: its calls take turns. The shared
library is found where VORN_LIBRARY names it, inside this package (where pip puts it), beside
it, or where the system's loader looks.
"""
from ._native import INTERFACE_VERSION, lib as _lib
from .entry import ENTRY_CLASSES, Attr, Entry
from .enums import (Background, ChangeRule, DiffChange, Encoding, Kind, NumberMode, Polylines,
                    ReadStatus, Risk, Role, Rule, SaveFailure, Status, TextField, Work)
from .errors import ReadError, RefusedError, VornError, WriteError
from .fields import KindFields, kind_attributes, kind_fields, kind_points, kind_texts
from .matrix import Matrix
from .model import Model, read
from .pictures import Diff, diff
from .reports import (AttributeInfo, Change, Copies, Difference, Extents, FieldChange, FieldInfo,
                      ReadReport, Settings, TextSize, TransformReport, WriteReport)

__all__ = [
    "DEFAULT_FONT", "INTERFACE_VERSION", "Attr", "AttributeInfo", "Background", "Change",
    "ChangeRule", "Copies", "Diff", "DiffChange", "Difference", "Encoding", "Entry",
    "ENTRY_CLASSES", "Extents", "FieldChange", "FieldInfo", "Kind", "KindFields", "Matrix",
    "Model", "NumberMode", "Polylines", "ReadError", "ReadReport", "ReadStatus", "RefusedError",
    "Risk", "Role", "Rule", "SaveFailure", "Settings", "Status", "TextField", "TextSize",
    "TransformReport", "VornError", "Work", "WriteError", "WriteReport", "diff",
    "interface_version", "kind_attributes", "kind_fields", "kind_points", "kind_texts", "read",
    "version",
]

# What a font that is empty or "<>" becomes when the file gave no current font.
DEFAULT_FONT: str = _lib.vorn_default_font().decode("utf-8")


def version() -> str:
    """The library's version, "major.minor.patch.build"."""
    return _lib.vorn_version().decode()


def interface_version() -> int:
    """The interface version of the library loaded: at least INTERFACE_VERSION."""
    return _lib.vorn_interface_version()
