"""The shared library of the C interface (vorn.h) and the declaration of each of its calls.

The library is looked for, in this order: where the environment variable VORN_LIBRARY names it;
inside this package; beside the package (the folder that holds it); and by its name alone,
where the system's loader looks (after an install into a system prefix). Its name is vorn.dll on
Windows and libvorn-c.so elsewhere.

Every call is declared with its argument and result types, and made through a Call, which checks
and converts each number argument first: one of the wrong type raises TypeError, an integer
beyond its C type OverflowError (ctypes would wrap both in its own ArgumentError, and would cut
a large integer to its low bits). The calls are ctypes' CDLL calls, which release the
interpreter's lock while the library works: a long call on one model does not hold up the
threads that use others.
"""
from __future__ import annotations

import array
import ctypes
import numbers
import operator
import os
import re
import sys

INTERFACE_VERSION = 5  # the version of vorn.h this package declares
LISTED = 10
GEOMETRY_MAX = 15
RISKS = 6  # VORN_RISK_COUNT
LIBRARY_NAME = "vorn.dll" if sys.platform == "win32" else "libvorn-c.so"

I32, U32, I64, D = ctypes.c_int32, ctypes.c_uint32, ctypes.c_int64, ctypes.c_double
Listed = I32 * LISTED


def checked_int(value: object, bits: int, name: str = "an integer argument") -> int:
    """value as an integer of the C type's range: ctypes would cut a larger one to its low bits
    without a word, and a call would reach another entry than the one named."""
    try:
        number = operator.index(value)
    except TypeError:
        raise TypeError(f"{name} must be an int, not {type(value).__name__}") from None
    low, high = -(1 << (bits - 1)), (1 << (bits - 1)) - 1
    if not low <= number <= high:
        raise OverflowError(f"{name} is {value}, outside {low} .. {high}")
    return number


def checked_size(value: object) -> int:
    """A struct size, 0 .. 2^32 - 1."""
    size = checked_int(value, 33, "a size")
    if size < 0:
        raise OverflowError(f"a size is {value}, below 0")
    return size


def checked_float(value: object, name: str = "a number argument") -> float:
    """value as a double: any real number (an int beyond a double's range raises
    OverflowError); a str or another object TypeError."""
    if not isinstance(value, numbers.Real):
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    return float(value)


class ReadReport(ctypes.Structure):
    _fields_ = [("size", U32), ("status", I32), ("lines", I32), ("ignored", I32),
                ("first_ignored_n", I32), ("first_ignored", Listed), ("recognised", I32),
                ("nul_line", I32), ("bad_numbers", I32), ("first_bad_numbers_n", I32),
                ("first_bad_numbers", Listed), ("block_references", I32), ("encoding", I32),
                ("odd_byte", I32)]


ATTR_NAMES = ("ip_no", "layer_group", "layer", "colour", "line_type", "width", "flags")


class Attr(ctypes.Structure):
    _fields_ = [(name, I32) for name in ATTR_NAMES]


class WriteOptions(ctypes.Structure):
    _fields_ = [("size", U32), ("polylines", I32), ("reset_writer", I32), ("poll_escape", I32),
                ("refuse_blocks", I32), ("refuse_losses", I32), ("refuse_changes", I32),
                ("refuse_nul_cut", I32), ("refuse_bad_numbers", I32),
                ("refuse_ignored_lines", I32)]


class WriteReport(ctypes.Structure):
    _fields_ = [("size", U32), ("blocks_left_out", I32), ("escaped", I32), ("saved", I32),
                ("refused", I32), ("save_failure", I32), ("left_out", I32),
                ("first_left_out_n", I32), ("first_left_out", Listed), ("texts_not_held", I32),
                ("first_texts_not_held_n", I32), ("first_texts_not_held", Listed),
                ("changed", I32), ("values_changed", I32), ("first_changes_n", I32),
                ("first_changes", Listed), ("risks", I32 * RISKS), ("refused_by", I32)]


class Change(ctypes.Structure):
    _fields_ = [("size", U32), ("index", I32), ("kind", I32), ("rule", I32),
                ("field", ctypes.c_char_p), ("before", ctypes.c_char_p),
                ("after", ctypes.c_char_p)]


class Settings(ctypes.Structure):
    _fields_ = [("size", U32), ("layer_group", I32), ("layer", I32), ("colour", I32),
                ("line_type", I32), ("width", I32), ("size_kind", I32), ("text_colour", I32),
                ("text_width", D), ("text_height", D), ("text_spacing", D),
                ("encoding_read", I32), ("encoding_written", I32), ("base_point", I32),
                ("font", ctypes.c_char_p)]


class TextSize(ctypes.Structure):
    _fields_ = [("width", D), ("height", D), ("spacing", D), ("colour", I32)]


class Matrix(ctypes.Structure):
    _fields_ = [(name, D) for name in "abcdef"]


class FieldInfo(ctypes.Structure):
    _fields_ = [("size", U32), ("role", I32), ("partner", I32), ("integer", I32),
                ("name", ctypes.c_char_p)]


class TransformReport(ctypes.Structure):
    _fields_ = [("size", U32), ("transformed", I32), ("inexact", I32), ("refused", I32),
                ("inexact_by_kind", I32 * 16), ("first_inexact_n", I32),
                ("first_inexact", Listed)]


class Extents(ctypes.Structure):
    _fields_ = [("size", U32), ("empty", I32), ("min_x", D), ("min_y", D), ("max_x", D),
                ("max_y", D)]


class RenderOptions(ctypes.Structure):
    _fields_ = [("size", U32), ("width", I32), ("height", I32), ("background", I32)]


class DiffReport(ctypes.Structure):
    _fields_ = [("size", U32), ("entries", I32), ("removed", I32), ("added", I32),
                ("changed", I32), ("same", I32)]


class DiffEntry(ctypes.Structure):
    _fields_ = [("size", U32), ("change", I32), ("index_a", I32), ("index_b", I32),
                ("kind", I32), ("fields", I32)]


def _pointer(t):
    return ctypes.POINTER(t)


A32, A64, AU32 = I32, I64, U32  # integer arguments, which Call checks
P = ctypes.c_void_p  # the model handle
S = ctypes.c_char_p  # a UTF-8 text ended by a NUL
OUT_TEXT = _pointer(ctypes.c_char_p)  # a text handed out, owned by the handle
OUT_BLOCK = _pointer(ctypes.c_void_p)  # a block of bytes handed out, NULs inside
FLAGS = _pointer(ctypes.c_uint8)
PI, PL, PD = _pointer(I32), _pointer(I64), _pointer(D)
PM = _pointer(Matrix)
OPTIONS, REPORT = _pointer(WriteOptions), _pointer(WriteReport)
# The progress callback: (user, work, done, total).
PROGRESS = ctypes.CFUNCTYPE(None, ctypes.c_void_p, I32, I64, I64)

# name: (result type, argument types), in the order of vorn.h.
SIGNATURES = {
    "vorn_version": (S, []),
    "vorn_interface_version": (I32, []),
    "vorn_create": (P, []),
    "vorn_free": (None, [P]),
    "vorn_last_error": (S, [P]),
    # Reading
    "vorn_read_report_init_size": (None, [_pointer(ReadReport), AU32]),
    "vorn_read_report_init": (None, [_pointer(ReadReport)]),
    "vorn_read_file": (I32, [P, S, _pointer(ReadReport)]),
    "vorn_read_bytes": (I32, [P, ctypes.c_char_p, A64, _pointer(ReadReport)]),
    "vorn_read_status_text": (S, [A32]),
    "vorn_nul_cut_text": (I32, [P, OUT_TEXT]),
    "vorn_bad_number_text": (I32, [P, OUT_TEXT]),
    "vorn_ignored_text": (I32, [P, OUT_TEXT]),
    # Walking and changing entries
    "vorn_entry_count": (I32, [P, PI]),
    "vorn_entry_kind": (I32, [P, A32, PI]),
    "vorn_entry_attr": (I32, [P, A32, _pointer(Attr)]),
    "vorn_set_entry_attr": (I32, [P, A32, _pointer(Attr)]),
    # Attributes by name
    "vorn_kind_attribute_count": (I32, [A32, PI]),
    "vorn_kind_attribute": (I32, [A32, A32, OUT_TEXT, PI]),
    "vorn_entry_attribute": (I32, [P, A32, S, PI]),
    "vorn_set_entry_attribute": (I32, [P, A32, S, A32]),
    "vorn_entry_geometry": (I32, [P, A32, PD, A32, PI]),
    "vorn_set_entry_geometry": (I32, [P, A32, PD, A32]),
    "vorn_entry_text": (I32, [P, A32, A32, OUT_TEXT, PI]),
    "vorn_set_entry_text": (I32, [P, A32, A32, S]),
    "vorn_carried_count": (I32, [P, A32, PI]),
    "vorn_carried_at": (I32, [P, A32, A32, OUT_TEXT, OUT_TEXT]),
    # Many entries in one call
    "vorn_entries": (I32, [P, A32, A32, PI, _pointer(Attr)]),
    "vorn_entries_geometry": (I32, [P, A32, A32, PD, A64, PL]),
    "vorn_kind_counts": (I32, [P, PI, A32]),
    "vorn_kind_entries": (I32, [P, A32, PI, PD, A32, PI]),
    "vorn_set_kind_geometry": (I32, [P, A32, PD, A32]),
    "vorn_kind_texts": (I32, [P, A32, A32, PI, OUT_BLOCK, PL]),
    "vorn_kind_table": (I32, [P, A32, OUT_BLOCK, OUT_BLOCK, PI, PI]),
    "vorn_entries_table": (I32, [P, A32, A32, OUT_BLOCK, OUT_BLOCK, OUT_BLOCK, OUT_BLOCK]),
    # Removing, inserting, replacing
    "vorn_remove_entries": (I32, [P, PI, A32]),
    "vorn_insert_appended": (I32, [P, A32, A32]),
    "vorn_replace_entry": (I32, [P, A32, A32]),
    # Transforms
    "vorn_matrix_move": (None, [PM, D, D]),
    "vorn_matrix_rotate": (None, [PM, D, D, D]),
    "vorn_matrix_scale": (None, [PM, D, D, D, D]),
    "vorn_matrix_mirror": (None, [PM, D, D, D, D]),
    "vorn_matrix_then": (None, [PM, PM, PM]),
    "vorn_matrix_inverse": (None, [PM, PM]),
    "vorn_transform_report_init_size": (None, [_pointer(TransformReport), AU32]),
    "vorn_transform": (I32, [P, PM, PI, A32, A32, _pointer(TransformReport)]),
    "vorn_inexact_text": (I32, [P, OUT_TEXT]),
    "vorn_copy_entries": (I32, [P, PI, A32, PM, A32, PI, _pointer(TransformReport)]),
    # Drawing settings
    "vorn_layer_name": (I32, [P, A32, A32, OUT_TEXT]),
    "vorn_settings_init_size": (None, [_pointer(Settings), AU32]),
    "vorn_get_settings": (I32, [P, _pointer(Settings)]),
    "vorn_current_font": (I32, [P, OUT_TEXT]),
    "vorn_default_font": (S, []),
    "vorn_size_table": (I32, [P, A32, _pointer(TextSize)]),
    "vorn_set_output_encoding": (I32, [P, A32]),
    "vorn_first_not_held": (I32, [P, S, PI]),
    # Appending
    "vorn_a_layer_group": (I32, [P, A32]),
    "vorn_a_layer": (I32, [P, A32]),
    "vorn_a_colour": (I32, [P, A32, A32]),
    "vorn_a_line_type": (I32, [P, A32, A32]),
    "vorn_a_width": (I32, [P, A32]),
    "vorn_a_text_size": (I32, [P, A32, D, D, D, A32, A32]),
    "vorn_a_base_point": (I32, [P, A32]),
    "vorn_a_font": (I32, [P, S]),
    "vorn_a_point_colour": (I32, [P, A32, A32]),
    "vorn_a_solid_colour": (I32, [P, A32]),
    "vorn_a_solid_rgb": (I32, [P, A32, A32, A32]),
    "vorn_a_flags": (I32, [P, A32]),
    "vorn_append": (I32, [P, A32, PD, A32, S]),
    "vorn_append_text": (I32, [P, S, D, D, D]),
    # The 2.5D text job
    "vorn_list_texts": (I32, [P, PI, OUT_BLOCK, PL]),
    "vorn_preview_texts": (I32, [P, FLAGS, A32, PI, OUT_BLOCK, PL]),
    "vorn_convert_texts": (I32, [P, FLAGS, A32]),
    # Writing back
    "vorn_write_options_init_size": (None, [OPTIONS, AU32]),
    "vorn_write_report_init_size": (None, [REPORT, AU32]),
    "vorn_write_options_init": (None, [OPTIONS]),
    "vorn_write_report_init": (None, [REPORT]),
    "vorn_check_write": (I32, [P, OPTIONS, REPORT]),
    "vorn_left_out_count": (I32, [P, A32, A32, PI]),
    "vorn_loss_text": (I32, [P, OUT_TEXT]),
    "vorn_rule_name": (S, [A32]),
    "vorn_kind_name": (S, [A32]),
    # What comes back different, and the verdict
    "vorn_change_count": (I32, [P, A32, PI]),
    "vorn_change_init_size": (None, [_pointer(Change), AU32]),
    "vorn_change_at": (I32, [P, A32, _pointer(Change)]),
    "vorn_change_rule_name": (S, [A32]),
    "vorn_change_text": (I32, [P, OUT_TEXT]),
    "vorn_risk_name": (S, [A32]),
    "vorn_verdict_text": (I32, [P, OUT_TEXT]),
    "vorn_written_back_difference": (I32, [P, P, A32, OUT_TEXT]),
    # Threads and progress
    "vorn_set_max_threads": (I32, [P, A32]),
    # The callback as a pointer: a PROGRESS, or None to clear it.
    "vorn_set_progress": (I32, [P, ctypes.c_void_p, ctypes.c_void_p]),
    "vorn_write_file": (I32, [P, S, OPTIONS, REPORT]),
    "vorn_save_text": (I32, [P, OUT_TEXT]),
    "vorn_save_failure_text": (I32, [P, OUT_TEXT]),
    "vorn_write_bytes": (I32, [P, OPTIONS, REPORT, OUT_BLOCK, PL]),
    # What each kind's numbers and texts are
    "vorn_field_info_init_size": (None, [_pointer(FieldInfo), AU32]),
    "vorn_kind_field_count": (I32, [A32, PI]),
    "vorn_kind_field": (I32, [A32, A32, _pointer(FieldInfo)]),
    "vorn_kind_text_field": (I32, [A32, A32, OUT_TEXT]),
    # Inspection
    "vorn_model_json": (I32, [P, OUT_BLOCK, PL]),
    # Pictures, extents and what changed
    "vorn_extents_init_size": (None, [_pointer(Extents), AU32]),
    "vorn_entry_extents": (I32, [P, A32, _pointer(Extents)]),
    "vorn_entries_extents": (I32, [P, PI, A32, _pointer(Extents)]),
    "vorn_render_options_init_size": (None, [_pointer(RenderOptions), AU32]),
    "vorn_render_svg": (I32, [P, _pointer(RenderOptions), PI, A32, OUT_BLOCK, PL]),
    "vorn_diff_report_init_size": (None, [_pointer(DiffReport), AU32]),
    "vorn_diff": (I32, [P, P, _pointer(DiffReport)]),
    "vorn_diff_entry_init_size": (None, [_pointer(DiffEntry), AU32]),
    "vorn_diff_entry_at": (I32, [P, A32, _pointer(DiffEntry)]),
    "vorn_diff_field_at": (I32, [P, A32, A32, OUT_TEXT, OUT_TEXT, OUT_TEXT]),
    "vorn_diff_svg": (I32, [P, P, _pointer(RenderOptions), OUT_BLOCK, PL]),
}


def _candidates() -> list[str]:
    named = os.environ.get("VORN_LIBRARY")
    if named:
        return [named]
    here = os.path.dirname(os.path.abspath(__file__))
    inside = os.path.join(here, LIBRARY_NAME)
    beside = os.path.join(os.path.dirname(here), LIBRARY_NAME)
    return [path for path in (inside, beside) if os.path.exists(path)] + [LIBRARY_NAME]


# How Call checks and converts an argument of each declared type; the others (pointers, texts
# the package encoded itself) go to ctypes as they are.
_CHECKS = {I32: lambda value: checked_int(value, 32), I64: lambda value: checked_int(value, 64),
           U32: checked_size, D: checked_float}


class Call:
    """A call of the library: each number argument checked and converted by its declared type
    (_CHECKS) before ctypes sees it, the one place the package converts arguments."""
    __slots__ = ("function", "checks", "__name__")

    def __init__(self, function: ctypes._CFuncPtr, argtypes: list) -> None:
        self.function, self.__name__ = function, function.__name__
        self.checks = tuple(_CHECKS.get(argtype) for argtype in argtypes)

    @property
    def restype(self) -> object:
        return self.function.restype

    @property
    def argtypes(self) -> list:
        return self.function.argtypes

    def __call__(self, *args: object) -> object:
        if len(args) != len(self.checks):
            raise TypeError(f"{self.__name__} takes {len(self.checks)} arguments, "
                            f"not {len(args)}")
        return self.function(*[value if check is None else check(value)
                               for check, value in zip(self.checks, args)])


class Library:
    """The library's calls by name (lib.vorn_read_file ...), each a Call; _name is the path it
    was loaded from, dll the ctypes library."""

    def __init__(self, dll: ctypes.CDLL) -> None:
        self.dll, self._name = dll, dll._name
        for name, (restype, argtypes) in SIGNATURES.items():
            try:
                function = getattr(dll, name)
            except AttributeError:
                raise ImportError(f"{dll._name} lacks {name}: it is older than interface "
                                  f"version {INTERFACE_VERSION}") from None
            function.restype, function.argtypes = restype, argtypes
            setattr(self, name, Call(function, argtypes))


def _load() -> Library:
    tried = []
    for path in _candidates():
        try:
            return Library(ctypes.CDLL(path))
        except OSError as error:
            tried.append(f"{path}: {error}")
    raise ImportError("the vorn library was not found (set VORN_LIBRARY to its path): " +
                      "; ".join(tried))


lib = _load()


def init(init_size, struct_type):
    """A struct of the type whose size and defaults the library set, for all of its bytes."""
    struct = struct_type()
    init_size(ctypes.byref(struct), ctypes.sizeof(struct_type))
    return struct


def text_out(pointer: ctypes.c_char_p) -> str:
    """A text the library handed out, copied before the handle's next call."""
    return (pointer.value or b"").decode("utf-8")


def block_out(pointer: ctypes.c_void_p, size: int) -> bytes:
    """A block of bytes the library handed out, copied before the handle's next call."""
    return ctypes.string_at(pointer.value, size) if size else b""


def array_out(pointer: ctypes.c_void_p, code: str, count: int) -> array.array:
    """The count numbers of an array the library handed out, of the array type code ("i" for
    int32_t, "q" for int64_t, "d" for double), copied before the handle's next call."""
    out = array.array(code)
    out.frombytes(block_out(pointer, count * out.itemsize))
    return out


def items_out(pointer: ctypes.c_void_p, count: int, size: int) -> list[str]:
    """The items of a block: each in UTF-8 followed by a NUL."""
    # One decode of the whole block: the NULs that end the items are NULs of the text too.
    return block_out(pointer, size).decode("utf-8").split("\0")[:count]


# A control character: no line of the file can carry one, and C would end the text at a NUL.
_CONTROL = re.compile(r"[\x00-\x1f]")


def utf8(text: str, name: str = "text") -> bytes:
    """A text argument in UTF-8, as a line of the file holds it. A str with a control character
    (a code unit below U+0020, NUL included) raises ValueError, and one that has no UTF-8 (a lone
    surrogate) UnicodeEncodeError, before any call."""
    if not isinstance(text, str):
        raise TypeError(f"a text must be str, not {type(text).__name__}")
    if _CONTROL.search(text):
        raise ValueError(f"{name} holds a control character, which no line of the file can carry")
    return text.encode("utf-8")


def layer_number(value: int, what: str) -> int:
    """A layer group or layer argument as the file carries it, 0..15 ("layer groups", "layers"
    name them): any other raises ValueError before any call."""
    if not 0 <= value <= 15:
        raise ValueError(f"{what} run from 0 to 15, not {value}")
    return value


def path_arg(path: str | bytes | os.PathLike) -> bytes:
    """A file name as the library takes it: the system's own bytes of the name on POSIX (any
    name a folder can hold), UTF-8 on Windows. A name that holds a NUL, which the library would
    read as the shorter name before it, raises ValueError before any call."""
    if sys.platform == "win32":
        path = os.fspath(path)
        native = path if isinstance(path, bytes) else path.encode("utf-8")
    else:
        native = os.fsencode(path)
    if b"\0" in native:
        raise ValueError("a file name cannot hold a NUL character")
    return native
