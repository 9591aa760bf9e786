"""The vorn library's C interface (vorn.h) from Python, through ctypes: no compiled extension.

The library is found at the path in the environment variable VORN_LIBRARY, else beside this
module (vorn.dll on Windows, libvorn-c.so elsewhere). A Model owns one handle: use it from one
thread at a time. Every failed call raises VornError with the library's status and message.
Texts are str; geometry is a list of floats in the order docs/c-api.md gives for each kind.
"""
import ctypes
import dataclasses
import os
import sys

INTERFACE_VERSION = 2  # the version of vorn.h this module declares

LINE, CIRCLE, ARC, TEXT, POINT, MARK, DIM, BLOCK = range(1, 9)
SOLID2, SOLID3, SOLID4, SOLIDC, SOLIDE, SOLIDO, SOLIDG = range(9, 16)
KIND_NAMES = {LINE: "Line", CIRCLE: "Circle", ARC: "Arc", TEXT: "Text", POINT: "Point",
              MARK: "Mark", DIM: "Dim", BLOCK: "Block", SOLID2: "Solid2", SOLID3: "Solid3",
              SOLID4: "Solid4", SOLIDC: "SolidC", SOLIDE: "SolidE", SOLIDO: "SolidO",
              SOLIDG: "SolidG"}
FIELD_CONTENT, FIELD_FONT = 0, 1
GEOMETRY_MAX = 15
LISTED = 10
(OK, E_NULL_HANDLE, E_ARGUMENT, E_INDEX, E_KIND, E_BUFFER, E_TEXT, E_READ, E_WRITE, E_MEMORY,
 E_INTERNAL, E_REFUSED) = range(12)
READ_OK, READ_MISSING, READ_FOLDER, READ_UNREADABLE, READ_UNDECODABLE = range(5)
ENCODING_ANSI, ENCODING_UTF8, ENCODING_UTF16LE, ENCODING_UTF16BE = range(4)
(SAVE_NONE, SAVE_READ_ONLY, SAVE_IN_USE, SAVE_NO_SPACE, SAVE_NO_FOLDER, SAVE_FOLDER_IN_PLACE,
 SAVE_OTHER) = range(7)
# Why an entry is left out of a write-back (rule_name gives the library's name of each).
(RULE_NON_FINITE, RULE_BLOCK_REFERENCE, RULE_NO_RECORD, RULE_LINE_SHAPE, RULE_CIRCLE_SHAPE,
 RULE_ARC_SHAPE, RULE_TEXT_SHAPE, RULE_DIM_SHAPE, RULE_SOLID2_SHAPE, RULE_SOLID3_SHAPE,
 RULE_SOLID4_SHAPE, RULE_SOLIDC_SHAPE, RULE_SOLIDE_SHAPE, RULE_RING_SHAPE, RULE_COUNT) = range(15)


class VornError(Exception):
    """A call failed. status is the library's code; report, for a refused write-back, what
    it would have lost (a WriteReport), and for a refused transform what could not follow the
    map (a TransformReport)."""

    def __init__(self, status, message, report=None):
        super().__init__(f"{message} (status {status})")
        self.status = status
        self.report = report


I32 = ctypes.c_int32
Listed = I32 * LISTED


class ReadReport(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("status", I32), ("lines", I32), ("ignored", I32),
                ("first_ignored_n", I32), ("first_ignored", Listed), ("recognised", I32),
                ("nul_line", I32), ("bad_numbers", I32), ("first_bad_numbers_n", I32),
                ("first_bad_numbers", Listed), ("block_references", I32),
                ("encoding", I32)]


class Attr(ctypes.Structure):
    _fields_ = [(name, I32) for name in
                ("ip_no", "layer_group", "layer", "colour", "line_type", "width", "flags")]


class WriteOptions(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("keep_polylines", I32), ("reset_writer", I32),
                ("poll_escape", I32), ("refuse_blocks", I32), ("refuse_losses", I32)]


class CWriteReport(ctypes.Structure):
    """vorn_write_report as the library fills it; the calls hand out a WriteReport."""
    _fields_ = [("size", ctypes.c_uint32), ("blocks_left_out", I32), ("escaped", I32),
                ("saved", I32), ("refused", I32), ("save_failure", I32), ("left_out", I32),
                ("first_left_out_n", I32), ("first_left_out", Listed),
                ("texts_not_held", I32), ("first_texts_not_held_n", I32),
                ("first_texts_not_held", Listed)]


class CSettings(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("layer_group", I32), ("layer", I32), ("colour", I32),
                ("line_type", I32), ("width", I32), ("size_kind", I32), ("text_colour", I32),
                ("text_width", ctypes.c_double), ("text_height", ctypes.c_double),
                ("text_spacing", ctypes.c_double), ("encoding_read", I32),
                ("encoding_written", I32)]


class CTextSize(ctypes.Structure):
    _fields_ = [("width", ctypes.c_double), ("height", ctypes.c_double),
                ("spacing", ctypes.c_double), ("colour", I32)]


class CMatrix(ctypes.Structure):
    """vorn_matrix; the calls take and hand out a Matrix."""
    _fields_ = [(name, ctypes.c_double) for name in "abcdef"]


class CFieldInfo(ctypes.Structure):
    """vorn_field_info: what one geometry number of a kind is."""
    _fields_ = [("size", ctypes.c_uint32), ("role", I32), ("partner", I32), ("integer", I32),
                ("name", ctypes.c_char_p)]


class CTransformReport(ctypes.Structure):
    """vorn_transform_report as the library fills it; transform hands out a TransformReport."""
    _fields_ = [("size", ctypes.c_uint32), ("transformed", I32), ("inexact", I32),
                ("refused", I32), ("inexact_by_kind", I32 * 16), ("first_inexact_n", I32),
                ("first_inexact", Listed)]


def _load():
    path = os.environ.get("VORN_LIBRARY") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)),
        "vorn.dll" if sys.platform == "win32" else "libvorn-c.so")
    lib = ctypes.CDLL(path)
    P, U32, I64, D = ctypes.c_void_p, ctypes.c_uint32, ctypes.c_int64, ctypes.c_double
    S, CP, BP = ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_uint8)
    VP = ctypes.POINTER(ctypes.c_void_p)  # a block of bytes with NULs inside
    pi, pl, pd = ctypes.POINTER(I32), ctypes.POINTER(I64), ctypes.POINTER(D)
    read, attr = ctypes.POINTER(ReadReport), ctypes.POINTER(Attr)
    options, report = ctypes.POINTER(WriteOptions), ctypes.POINTER(CWriteReport)
    pm, transformed = ctypes.POINTER(CMatrix), ctypes.POINTER(CTransformReport)
    signatures = {
        "vorn_version": (S, []), "vorn_interface_version": (I32, []),
        "vorn_create": (P, []), "vorn_free": (None, [P]), "vorn_last_error": (S, [P]),
        # Reading. The _init_size calls fill the size bytes the struct has; the _init ones
        # only the fields of interface version 1.
        "vorn_read_report_init_size": (None, [read, U32]), "vorn_read_report_init": (None, [read]),
        "vorn_read_file": (I32, [P, S, read]), "vorn_read_bytes": (I32, [P, S, I64, read]),
        # Walking and changing entries
        "vorn_entry_count": (I32, [P, pi]), "vorn_entry_kind": (I32, [P, I32, pi]),
        "vorn_entry_attr": (I32, [P, I32, attr]), "vorn_set_entry_attr": (I32, [P, I32, attr]),
        "vorn_entry_geometry": (I32, [P, I32, pd, I32, pi]),
        "vorn_set_entry_geometry": (I32, [P, I32, pd, I32]),
        "vorn_entry_text": (I32, [P, I32, I32, CP, pi]),
        "vorn_set_entry_text": (I32, [P, I32, I32, S]),
        "vorn_remove_entries": (I32, [P, pi, I32]),
        "vorn_insert_appended": (I32, [P, I32, I32]),
        "vorn_replace_entry": (I32, [P, I32, I32]),
        # Transforms: the maps to start from, and the transform
        "vorn_matrix_move": (None, [pm, D, D]), "vorn_matrix_rotate": (None, [pm, D, D, D]),
        "vorn_matrix_scale": (None, [pm, D, D, D, D]),
        "vorn_matrix_mirror": (None, [pm, D, D, D, D]),
        "vorn_matrix_then": (None, [pm, pm, pm]), "vorn_matrix_inverse": (None, [pm, pm]),
        "vorn_transform_report_init_size": (None, [transformed, U32]),
        "vorn_transform": (I32, [P, pm, pi, I32, I32, transformed]),
        # What each kind's numbers are
        "vorn_field_info_init_size": (None, [ctypes.POINTER(CFieldInfo), U32]),
        "vorn_kind_field_count": (I32, [I32, pi]),
        "vorn_kind_field": (I32, [I32, I32, ctypes.POINTER(CFieldInfo)]),
        # Drawing settings
        "vorn_layer_name": (I32, [P, I32, I32, CP]),
        "vorn_settings_init_size": (None, [ctypes.POINTER(CSettings), U32]),
        "vorn_get_settings": (I32, [P, ctypes.POINTER(CSettings)]),
        "vorn_current_font": (I32, [P, CP]),
        "vorn_size_table": (I32, [P, I32, ctypes.POINTER(CTextSize)]),
        "vorn_set_output_encoding": (I32, [P, I32]),
        # Appending
        "vorn_a_layer_group": (I32, [P, I32]), "vorn_a_layer": (I32, [P, I32]),
        "vorn_a_colour": (I32, [P, I32, I32]), "vorn_a_line_type": (I32, [P, I32, I32]),
        "vorn_a_width": (I32, [P, I32]),
        "vorn_a_text_size": (I32, [P, I32, D, D, D, I32, I32]),
        "vorn_a_base_point": (I32, [P, I32]), "vorn_a_font": (I32, [P, S]),
        "vorn_a_point_colour": (I32, [P, I32, I32]), "vorn_a_solid_colour": (I32, [P, I32]),
        "vorn_a_solid_rgb": (I32, [P, I32, I32, I32]), "vorn_a_flags": (I32, [P, I32]),
        "vorn_append": (I32, [P, I32, pd, I32, S]),
        # The Vorn job
        "vorn_list_texts": (I32, [P, pi, VP, pl]),
        "vorn_preview_texts": (I32, [P, BP, I32, pi, VP, pl]),
        "vorn_convert_texts": (I32, [P, BP, I32]),
        # Writing back
        "vorn_write_options_init_size": (None, [options, U32]),
        "vorn_write_report_init_size": (None, [report, U32]),
        "vorn_write_options_init": (None, [options]), "vorn_write_report_init": (None, [report]),
        "vorn_check_write": (I32, [P, options, report]),
        "vorn_left_out_count": (I32, [P, I32, I32, pi]),
        "vorn_rule_name": (S, [I32]), "vorn_kind_name": (S, [I32]),
        "vorn_loss_text": (I32, [P, CP]),
        "vorn_write_file": (I32, [P, S, options, report]),
        "vorn_save_text": (I32, [P, CP]),
        "vorn_write_bytes": (I32, [P, options, report, VP, pl]),
        # Inspection
        "vorn_model_json": (I32, [P, VP, pl]),
    }
    for name, (restype, argtypes) in signatures.items():
        function = getattr(lib, name)
        function.restype, function.argtypes = restype, argtypes
    return lib


_lib = _load()


def version():
    return _lib.vorn_version().decode()


def interface_version():
    """The interface version of the library loaded; at least INTERFACE_VERSION for this
    module's calls."""
    return _lib.vorn_interface_version()


ROLE_POINT_X, ROLE_POINT_Y, ROLE_VECTOR_X, ROLE_VECTOR_Y, ROLE_LENGTH, ROLE_ANGLE, ROLE_RATIO, \
    ROLE_TEXT_SIZE, ROLE_CODE = range(1, 10)


def kind_fields(kind):
    """The geometry numbers of a kind, in the order geometry() gives them: for each, its name,
    its role (ROLE_*), the index of its partner coordinate (or -1) and whether it is an
    integer."""
    count = I32()
    if _lib.vorn_kind_field_count(kind, ctypes.byref(count)) != OK:
        raise VornError(E_KIND, f"no kind {kind}")
    fields = []
    for index in range(count.value):
        info = CFieldInfo()
        _lib.vorn_field_info_init_size(ctypes.byref(info), ctypes.sizeof(CFieldInfo))
        _lib.vorn_kind_field(kind, index, ctypes.byref(info))
        fields.append((info.name.decode(), info.role, info.partner, bool(info.integer)))
    return fields


def rule_name(rule):
    """The library's name of a rule: "NonFinite", "BlockReference", "LineShape" ...; "" for
    none."""
    return _lib.vorn_rule_name(rule).decode()


def _utf8(text):
    return text.encode("utf-8", "surrogatepass") if isinstance(text, str) else text


def _items(count, block, size):
    """The items of a block: each in UTF-8 followed by a NUL."""
    items = ctypes.string_at(block.value, size.value).split(b"\0")[:count.value]
    return [item.decode("utf-8") for item in items]


@dataclasses.dataclass(frozen=True)
class WriteReport:
    """What a write-back did, or would do (check_write), and what it does not bring back:
    entries left out (by kind and rule, the first of them by entry index) and texts whose
    characters the file's encoding cannot hold."""
    blocks_left_out: int
    escaped: bool
    saved: bool
    refused: bool
    save_failure: int
    left_out: int
    first_left_out: list
    texts_not_held: int
    first_texts_not_held: list
    by_kind_and_rule: dict  # (kind, rule) -> count, only those not 0
    text: str  # the losses in one line of English, as the library words them; "" for none

    def count(self, rule, kind=0):
        """Entries left out by the rule, of the kind or of every kind (0)."""
        return sum(n for (k, r), n in self.by_kind_and_rule.items()
                   if r == rule and kind in (0, k))

    @property
    def by_rule(self):
        """Rule name -> entries it left out, in the order of the rule codes; only those not 0."""
        counts = {rule: self.count(rule) for rule in range(RULE_COUNT)}
        return {rule_name(rule): n for rule, n in counts.items() if n}

    @property
    def lossless(self):
        return self.left_out == 0 and self.texts_not_held == 0


@dataclasses.dataclass(frozen=True)
class Matrix:
    """An affine map: the point (x, y) goes to (a·x + b·y + e, c·x + d·y + f). The constructors
    ask the library, so quarter turns are exact; angles are in degrees, counter-clockwise."""
    a: float = 1.0
    b: float = 0.0
    c: float = 0.0
    d: float = 1.0
    e: float = 0.0
    f: float = 0.0

    def _c(self):
        return CMatrix(*dataclasses.astuple(self))

    @staticmethod
    def _of(function, *args):
        out = CMatrix()
        function(ctypes.byref(out), *args)
        return Matrix(*(getattr(out, name) for name in "abcdef"))

    @classmethod
    def move(cls, dx, dy):
        return cls._of(_lib.vorn_matrix_move, dx, dy)

    @classmethod
    def rotate(cls, degrees, cx=0.0, cy=0.0):
        return cls._of(_lib.vorn_matrix_rotate, degrees, cx, cy)

    @classmethod
    def scale(cls, sx, sy=None, cx=0.0, cy=0.0):
        """Scales by sx along x and sy (sx when not given) along y, about (cx, cy)."""
        return cls._of(_lib.vorn_matrix_scale, sx, sx if sy is None else sy, cx, cy)

    @classmethod
    def mirror(cls, x1, y1, x2, y2):
        """The mirror about the line through (x1, y1) and (x2, y2); the identity when they
        coincide."""
        return cls._of(_lib.vorn_matrix_mirror, x1, y1, x2, y2)

    def then(self, second):
        """This map, then second."""
        return self._of(_lib.vorn_matrix_then, ctypes.byref(self._c()),
                        ctypes.byref(second._c()))

    def inverse(self):
        """The map that undoes this one; the same map when it has none."""
        return self._of(_lib.vorn_matrix_inverse, ctypes.byref(self._c()))

    def __call__(self, x, y):
        """Where the map puts the point (x, y)."""
        return (self.a * x + self.b * y + self.e, self.c * x + self.d * y + self.f)


@dataclasses.dataclass(frozen=True)
class TransformReport:
    """What a transform changed, and the entries whose shape could not follow the map exactly
    (a text under a skew, a mark under a map that is no similarity, a block reference under
    anything but a move): their number, by kind, and the first of them by entry index."""
    transformed: int
    inexact: int
    inexact_by_kind: dict  # kind -> count, only those not 0
    first_inexact: list
    refused: bool


@dataclasses.dataclass(frozen=True)
class Settings:
    """The host's current settings as the file gave them first, and the encodings."""
    layer_group: int
    layer: int
    colour: int
    line_type: int
    width: int
    size_kind: int
    text_colour: int
    text_width: float
    text_height: float
    text_spacing: float
    encoding_read: int
    encoding_written: int


@dataclasses.dataclass(frozen=True)
class TextSize:
    """One size kind of the size table."""
    width: float
    height: float
    spacing: float
    colour: int


def _init(init_size, struct_type):
    """A struct of the type, its size and defaults set by the library for all of its bytes."""
    struct = struct_type()
    init_size(ctypes.byref(struct), ctypes.sizeof(struct_type))
    return struct


def _fields(struct, skip=("size",)):
    return {name: getattr(struct, name) for name, _ in struct._fields_ if name not in skip}


class Model:
    """One model of the exchange file, empty until a read."""

    def __init__(self):
        self._handle = _lib.vorn_create()
        if not self._handle:
            raise MemoryError("vorn_create")

    def close(self):
        if self._handle:
            _lib.vorn_free(self._handle)
            self._handle = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        self.close()

    def _call(self, function, *args):
        status = function(self._handle, *args)
        if status != 0:
            raise VornError(status, _lib.vorn_last_error(self._handle).decode("utf-8"))

    # ---- Reading

    def read_file(self, path):
        """Reads the file; the report's fields (status, lines, ignored ... encoding) as a
        ReadReport. Raises VornError with status E_READ when it could not be read."""
        report = _init(_lib.vorn_read_report_init_size, ReadReport)
        self._call(_lib.vorn_read_file, _utf8(os.fspath(path)), ctypes.byref(report))
        return report

    def read_bytes(self, data):
        report = _init(_lib.vorn_read_report_init_size, ReadReport)
        self._call(_lib.vorn_read_bytes, data, len(data), ctypes.byref(report))
        return report

    # ---- Walking and changing entries

    def __len__(self):
        count = ctypes.c_int32()
        self._call(_lib.vorn_entry_count, ctypes.byref(count))
        return count.value

    def kind(self, index):
        kind = ctypes.c_int32()
        self._call(_lib.vorn_entry_kind, index, ctypes.byref(kind))
        return kind.value

    def attr(self, index):
        attr = Attr()
        self._call(_lib.vorn_entry_attr, index, ctypes.byref(attr))
        return attr

    def set_attr(self, index, attr):
        self._call(_lib.vorn_set_entry_attr, index, ctypes.byref(attr))

    def geometry(self, index):
        values, count = (ctypes.c_double * GEOMETRY_MAX)(), ctypes.c_int32()
        self._call(_lib.vorn_entry_geometry, index, values, GEOMETRY_MAX, ctypes.byref(count))
        return values[:count.value]

    def set_geometry(self, index, values):
        self._call(_lib.vorn_set_entry_geometry, index, (ctypes.c_double * len(values))(*values),
                   len(values))

    def text(self, index, field=FIELD_CONTENT):
        text = ctypes.c_char_p()
        self._call(_lib.vorn_entry_text, index, field, ctypes.byref(text), None)
        return text.value.decode("utf-8")

    def set_text(self, index, text, field=FIELD_CONTENT):
        self._call(_lib.vorn_set_entry_text, index, field, _utf8(text))

    def remove(self, indexes):
        """Removes the entries at the indexes, in one call however many; the rest keep their
        order. Nothing is removed when an index names no entry (E_INDEX)."""
        indexes = list(indexes)
        self._call(_lib.vorn_remove_entries, (ctypes.c_int32 * len(indexes))(*indexes),
                   len(indexes))

    def insert_appended(self, index, count=1):
        """Moves the last count entries (those just appended) to stand before entry index."""
        self._call(_lib.vorn_insert_appended, index, count)

    def replace(self, index, count=1):
        """Replaces entry index by the last count entries (those just appended); count 0
        removes it."""
        self._call(_lib.vorn_replace_entry, index, count)

    # ---- Transforms

    def transform(self, matrix, indexes=None, refuse_inexact=False):
        """Transforms the entries at the indexes (every entry when None; one given twice is
        transformed once) by the Matrix; a TransformReport. Raises VornError, with nothing
        changed: E_ARGUMENT for a map that is not finite or has no inverse, E_INDEX when an
        index names no entry, E_REFUSED (with the report) when refuse_inexact is set and an
        entry cannot follow the map exactly. A circle that the map makes an ellipse becomes, in
        its place, an arc whose end lies a full turn after its start."""
        at, count = None, 0
        if indexes is not None:
            indexes = list(indexes)
            at, count = (ctypes.c_int32 * len(indexes))(*indexes), len(indexes)
        struct = _init(_lib.vorn_transform_report_init_size, CTransformReport)
        status = _lib.vorn_transform(self._handle, ctypes.byref(matrix._c()), at, count,
                                     1 if refuse_inexact else 0, ctypes.byref(struct))
        report = TransformReport(
            transformed=struct.transformed, inexact=struct.inexact,
            inexact_by_kind={kind: n for kind, n in enumerate(struct.inexact_by_kind) if n},
            first_inexact=list(struct.first_inexact[:struct.first_inexact_n]),
            refused=bool(struct.refused))
        if status != 0:
            message = _lib.vorn_last_error(self._handle).decode("utf-8")
            raise VornError(status, message, report if status == E_REFUSED else None)
        return report

    # ---- Drawing settings

    def layer_name(self, group, layer):
        text = ctypes.c_char_p()
        self._call(_lib.vorn_layer_name, group, layer, ctypes.byref(text))
        return text.value.decode("utf-8")

    def settings(self):
        settings = _init(_lib.vorn_settings_init_size, CSettings)
        self._call(_lib.vorn_get_settings, ctypes.byref(settings))
        return Settings(**_fields(settings))

    def current_font(self):
        text = ctypes.c_char_p()
        self._call(_lib.vorn_current_font, ctypes.byref(text))
        return text.value.decode("utf-8")

    def size_table(self, size_kind):
        """Size kind 1..10 of the size table, as a TextSize."""
        size = CTextSize()
        self._call(_lib.vorn_size_table, size_kind, ctypes.byref(size))
        return TextSize(**_fields(size, skip=()))

    def set_output_encoding(self, encoding):
        """What a write-back writes: ENCODING_ANSI or ENCODING_UTF8."""
        self._call(_lib.vorn_set_output_encoding, encoding)

    # ---- Appending, with the pending attributes the a_ setters leave

    def a_layer_group(self, group):
        self._call(_lib.vorn_a_layer_group, group)

    def a_layer(self, layer):
        self._call(_lib.vorn_a_layer, layer)

    def a_colour(self, colour, mode=0):
        self._call(_lib.vorn_a_colour, colour, mode)

    def a_line_type(self, line_type, mode=0):
        self._call(_lib.vorn_a_line_type, line_type, mode)

    def a_width(self, width):
        self._call(_lib.vorn_a_width, width)

    def a_text_size(self, size_kind, width=0.0, height=0.0, spacing=0.0, colour=0, mode=0):
        self._call(_lib.vorn_a_text_size, size_kind, width, height, spacing, colour, mode)

    def a_base_point(self, base_point):
        self._call(_lib.vorn_a_base_point, base_point)

    def a_font(self, font):
        self._call(_lib.vorn_a_font, _utf8(font))

    def a_point_colour(self, colour, mode=0):
        self._call(_lib.vorn_a_point_colour, colour, mode)

    def a_solid_colour(self, colour):
        self._call(_lib.vorn_a_solid_colour, colour)

    def a_solid_rgb(self, red, green, blue):
        self._call(_lib.vorn_a_solid_rgb, red, green, blue)

    def a_flags(self, flags):
        self._call(_lib.vorn_a_flags, flags)

    def append(self, kind, values, text=None):
        self._call(_lib.vorn_append, kind, (ctypes.c_double * len(values))(*values), len(values),
                   None if text is None else _utf8(text))

    # ---- The Vorn job

    def list_texts(self):
        count, block, size = ctypes.c_int32(), ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_list_texts, ctypes.byref(count), ctypes.byref(block),
                   ctypes.byref(size))
        return _items(count, block, size)

    def preview_texts(self, selected):
        flags = (ctypes.c_uint8 * len(selected))(*[1 if s else 0 for s in selected])
        count, block, size = ctypes.c_int32(), ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_preview_texts, flags, len(selected), ctypes.byref(count),
                   ctypes.byref(block), ctypes.byref(size))
        return _items(count, block, size)

    def convert_texts(self, selected):
        flags = (ctypes.c_uint8 * len(selected))(*[1 if s else 0 for s in selected])
        self._call(_lib.vorn_convert_texts, flags, len(selected))

    # ---- Writing back. The options are keywords: keep_polylines, reset_writer, poll_escape,
    # refuse_blocks, refuse_losses; those not given keep the library's defaults.

    @staticmethod
    def _options(options):
        struct = _init(_lib.vorn_write_options_init_size, WriteOptions)
        for name, value in options.items():
            if name == "size" or not hasattr(struct, name):
                raise TypeError(f"no write option {name}")
            setattr(struct, name, 1 if value else 0)
        return struct

    def left_out_count(self, rule, kind=0):
        """Entries of the last write-back or check left out by the rule, of the kind or of
        every kind (0)."""
        count = ctypes.c_int32()
        self._call(_lib.vorn_left_out_count, kind, rule, ctypes.byref(count))
        return count.value

    def _report(self, struct):
        """The WriteReport of the handle's last write-back or check."""
        by_kind_and_rule = {}
        for kind in KIND_NAMES:
            for rule in range(RULE_COUNT):
                count = self.left_out_count(rule, kind)
                if count:
                    by_kind_and_rule[(kind, rule)] = count
        return WriteReport(
            blocks_left_out=struct.blocks_left_out, escaped=bool(struct.escaped),
            saved=bool(struct.saved), refused=bool(struct.refused),
            save_failure=struct.save_failure, left_out=struct.left_out,
            first_left_out=list(struct.first_left_out[:struct.first_left_out_n]),
            texts_not_held=struct.texts_not_held,
            first_texts_not_held=list(struct.first_texts_not_held[:struct.first_texts_not_held_n]),
            by_kind_and_rule=by_kind_and_rule, text=self._loss_text())

    def _loss_text(self):
        text = ctypes.c_char_p()
        self._call(_lib.vorn_loss_text, ctypes.byref(text))
        return text.value.decode("utf-8")

    def _write(self, function, *args, **options):
        """Runs a write-back call with the options and a report; the filled vorn_write_report.
        Raises VornError, with the WriteReport on E_REFUSED, when the call fails."""
        struct = _init(_lib.vorn_write_report_init_size, CWriteReport)
        status = function(self._handle, ctypes.byref(self._options(options)),
                          ctypes.byref(struct), *args)
        if status != 0:
            message = _lib.vorn_last_error(self._handle).decode("utf-8")
            report = self._report(struct) if status == E_REFUSED else None
            raise VornError(status, message, report)
        return struct

    def check_write(self, **options):
        """What a write-back with the options would report, without writing anything: a
        WriteReport whose refused says whether the options would refuse it."""
        return self._report(self._write(_lib.vorn_check_write, **options))

    def write_file(self, path, **options):
        """Writes the model back to the file; the WriteReport. Raises VornError when the file
        could not be written (E_WRITE) or refuse_blocks or refuse_losses held it back
        (E_REFUSED, with the report)."""
        path = _utf8(os.fspath(path))
        write = lambda model, o, r: _lib.vorn_write_file(model, path, o, r)  # noqa: E731
        return self._report(self._write(write, **options))

    def save_text(self):
        """The system's own words for why the last write_file failed; "" when none."""
        text = ctypes.c_char_p()
        self._call(_lib.vorn_save_text, ctypes.byref(text))
        return text.value.decode("utf-8")

    def write_bytes(self, **options):
        """The write-back's bytes and its WriteReport."""
        data, size = ctypes.c_void_p(), ctypes.c_int64()
        struct = self._write(_lib.vorn_write_bytes, ctypes.byref(data), ctypes.byref(size),
                             **options)
        # The bytes belong to the handle until its next call: copied before the report's.
        written = ctypes.string_at(data.value, size.value)
        return written, self._report(struct)

    # ---- Inspection

    def json(self):
        """The whole model as a JSON text."""
        data, size = ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_model_json, ctypes.byref(data), ctypes.byref(size))
        return ctypes.string_at(data.value, size.value).decode("utf-8")
