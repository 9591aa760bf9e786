"""The vorn library's C interface (vorn.h) from Python, through ctypes: no compiled extension.

The library is found at the path in the environment variable VORN_LIBRARY, else beside this
module (vorn.dll on Windows, libvorn-c.so elsewhere). A Model owns one handle: use it from one
thread at a time. Every failed call raises VornError with the library's status and message.
Texts are str; geometry is a list of floats in the order docs/c-api.md gives for each kind.
"""
import ctypes
import os
import sys

LINE, CIRCLE, ARC, TEXT, POINT, MARK, DIM, BLOCK = range(1, 9)
SOLID2, SOLID3, SOLID4, SOLIDC, SOLIDE, SOLIDO, SOLIDG = range(9, 16)
KIND_NAMES = {LINE: "Line", CIRCLE: "Circle", ARC: "Arc", TEXT: "Text", POINT: "Point",
              MARK: "Mark", DIM: "Dim", BLOCK: "Block", SOLID2: "Solid2", SOLID3: "Solid3",
              SOLID4: "Solid4", SOLIDC: "SolidC", SOLIDE: "SolidE", SOLIDO: "SolidO",
              SOLIDG: "SolidG"}
FIELD_CONTENT, FIELD_FONT = 0, 1
GEOMETRY_MAX = 15
E_TEXT, E_READ, E_WRITE, E_REFUSED = 6, 7, 8, 11


class VornError(Exception):
    def __init__(self, status, message):
        super().__init__(f"{message} (status {status})")
        self.status = status


class ReadReport(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("status", ctypes.c_int32), ("lines", ctypes.c_int32),
                ("ignored", ctypes.c_int32), ("first_ignored_n", ctypes.c_int32),
                ("first_ignored", ctypes.c_int32 * 10), ("recognised", ctypes.c_int32),
                ("nul_line", ctypes.c_int32), ("bad_numbers", ctypes.c_int32),
                ("first_bad_numbers_n", ctypes.c_int32),
                ("first_bad_numbers", ctypes.c_int32 * 10), ("block_references", ctypes.c_int32)]


class Attr(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int32) for name in
                ("ip_no", "layer_group", "layer", "colour", "line_type", "width", "flags")]


class WriteOptions(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("keep_polylines", ctypes.c_int32),
                ("reset_writer", ctypes.c_int32), ("poll_escape", ctypes.c_int32),
                ("refuse_blocks", ctypes.c_int32)]


class WriteReport(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("blocks_left_out", ctypes.c_int32),
                ("escaped", ctypes.c_int32), ("saved", ctypes.c_int32),
                ("refused", ctypes.c_int32), ("save_failure", ctypes.c_int32)]


def _load():
    path = os.environ.get("VORN_LIBRARY") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)),
        "vorn.dll" if sys.platform == "win32" else "libvorn-c.so")
    lib = ctypes.CDLL(path)
    P, I32, I64, D = ctypes.c_void_p, ctypes.c_int32, ctypes.c_int64, ctypes.c_double
    S, CP, BP = ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_uint8)
    VP = ctypes.POINTER(ctypes.c_void_p)  # a block of bytes with NULs inside
    pi, pl = ctypes.POINTER(I32), ctypes.POINTER(I64)
    signatures = {
        "vorn_version": (S, []), "vorn_interface_version": (I32, []),
        "vorn_create": (P, []), "vorn_free": (None, [P]), "vorn_last_error": (S, [P]),
        "vorn_read_file": (I32, [P, S, ctypes.POINTER(ReadReport)]),
        "vorn_read_bytes": (I32, [P, S, I64, ctypes.POINTER(ReadReport)]),
        "vorn_entry_count": (I32, [P, pi]), "vorn_entry_kind": (I32, [P, I32, pi]),
        "vorn_entry_attr": (I32, [P, I32, ctypes.POINTER(Attr)]),
        "vorn_set_entry_attr": (I32, [P, I32, ctypes.POINTER(Attr)]),
        "vorn_entry_geometry": (I32, [P, I32, ctypes.POINTER(D), I32, pi]),
        "vorn_set_entry_geometry": (I32, [P, I32, ctypes.POINTER(D), I32]),
        "vorn_entry_text": (I32, [P, I32, I32, CP, pi]),
        "vorn_set_entry_text": (I32, [P, I32, I32, S]),
        "vorn_layer_name": (I32, [P, I32, I32, CP]),
        "vorn_append": (I32, [P, I32, ctypes.POINTER(D), I32, S]),
        "vorn_list_texts": (I32, [P, pi, VP, pl]),
        "vorn_preview_texts": (I32, [P, BP, I32, pi, VP, pl]),
        "vorn_convert_texts": (I32, [P, BP, I32]),
        "vorn_write_file": (I32, [P, S, ctypes.POINTER(WriteOptions),
                                  ctypes.POINTER(WriteReport)]),
        "vorn_save_text": (I32, [P, CP]),
        "vorn_model_json": (I32, [P, VP, pl]),
        "vorn_write_bytes": (I32, [P, ctypes.POINTER(WriteOptions), ctypes.POINTER(WriteReport),
                                   VP, pl]),
    }
    for name, (restype, argtypes) in signatures.items():
        function = getattr(lib, name)
        function.restype, function.argtypes = restype, argtypes
    return lib


_lib = _load()


def version():
    return _lib.vorn_version().decode()


def _utf8(text):
    return text.encode("utf-8", "surrogatepass") if isinstance(text, str) else text


def _items(count, block, size):
    """The items of a block: each in UTF-8 followed by a NUL."""
    items = ctypes.string_at(block.value, size.value).split(b"\0")[:count.value]
    return [item.decode("utf-8") for item in items]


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

    def read_file(self, path):
        """Reads the file; the report's fields (status, lines, ignored ...) as a ReadReport.
        Raises VornError with status E_READ when it could not be read."""
        report = ReadReport(size=ctypes.sizeof(ReadReport))
        self._call(_lib.vorn_read_file, _utf8(os.fspath(path)), ctypes.byref(report))
        return report

    def read_bytes(self, data):
        report = ReadReport(size=ctypes.sizeof(ReadReport))
        self._call(_lib.vorn_read_bytes, data, len(data), ctypes.byref(report))
        return report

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

    def layer_name(self, group, layer):
        text = ctypes.c_char_p()
        self._call(_lib.vorn_layer_name, group, layer, ctypes.byref(text))
        return text.value.decode("utf-8")

    def append(self, kind, values, text=None):
        self._call(_lib.vorn_append, kind, (ctypes.c_double * len(values))(*values), len(values),
                   None if text is None else _utf8(text))

    def list_texts(self):
        count, block, size = ctypes.c_int32(), ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_list_texts, ctypes.byref(count), ctypes.byref(block), ctypes.byref(size))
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

    @staticmethod
    def _options(keep_polylines, reset_writer, poll_escape, refuse_blocks):
        return WriteOptions(size=ctypes.sizeof(WriteOptions), keep_polylines=keep_polylines,
                            reset_writer=reset_writer, poll_escape=poll_escape,
                            refuse_blocks=refuse_blocks)

    def write_file(self, path, keep_polylines=False, reset_writer=True, poll_escape=True,
                   refuse_blocks=False):
        """Writes the model back to the file; the WriteReport (blocks_left_out, escaped,
        saved, refused, save_failure). Raises VornError when the file could not be written
        (E_WRITE) or refuse_blocks held it back (E_REFUSED)."""
        report = WriteReport(size=ctypes.sizeof(WriteReport))
        options = self._options(keep_polylines, reset_writer, poll_escape, refuse_blocks)
        self._call(_lib.vorn_write_file, _utf8(os.fspath(path)), ctypes.byref(options),
                   ctypes.byref(report))
        return report

    def save_text(self):
        """The system's own words for why the last write_file failed; "" when none."""
        text = ctypes.c_char_p()
        self._call(_lib.vorn_save_text, ctypes.byref(text))
        return text.value.decode("utf-8")

    def json(self):
        """The whole model as a JSON text."""
        data, size = ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_model_json, ctypes.byref(data), ctypes.byref(size))
        return ctypes.string_at(data.value, size.value).decode("utf-8")

    def write_bytes(self, keep_polylines=False, reset_writer=True, poll_escape=True,
                    refuse_blocks=False):
        """The write-back's bytes and its WriteReport."""
        report = WriteReport(size=ctypes.sizeof(WriteReport))
        options = self._options(keep_polylines, reset_writer, poll_escape, refuse_blocks)
        data, size = ctypes.c_void_p(), ctypes.c_int64()
        self._call(_lib.vorn_write_bytes, ctypes.byref(options), ctypes.byref(report),
                   ctypes.byref(data), ctypes.byref(size))
        return ctypes.string_at(data.value, size.value), report
