"""The model of an exchange file: read it, walk and change its entries, append, transform, and
write it back, knowing first what will not come back."""
from __future__ import annotations

import ctypes
import itertools
import operator
import os
import re
import functools
import struct
import threading
import weakref
from array import array
from typing import Any, Iterable, Iterator, Sequence, Union, overload

import numpy

from . import _native
from ._native import lib
from .entry import ATTRS, ENTRY_CLASSES, Attr, Entry
from .enums import (Background, ChangeRule, Encoding, Kind, NumberMode, Polylines, Risk, Rule,
                    SaveFailure, Status, TextField)
from .errors import RefusedError, error, read_error, write_error
from .fields import KindFields, kind_texts
from .matrix import Matrix, _matrix
from .progress import Callback, Progress
from .reports import (Change, Copies, Extents, ReadReport, Settings, TextSize,
                      TransformReport, WriteReport)

PathLike = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]

class _NoRecord(Entry):
    """An entry that names no stored record (a C++ tool can leave one): no kind, no numbers."""
    __slots__ = ()
    kind = 0  # type: ignore[assignment]
    fields = KindFields(0, [])
    _attribute_names = ()
    _unpack = struct.Struct("=0d").unpack_from


def _table(buffer: Any, code: str, rows: int, width: int | None = None) -> numpy.ndarray:
    """A C array of ints ("i") or doubles ("d") as bulk access hands it out: a numpy array of
    rows numbers, or of rows rows of width numbers, that keeps the C array alive and is its
    own copy of the model's values."""
    shape = (rows,) if width is None else (rows, width)
    return numpy.frombuffer(buffer, dtype=numpy.dtype(code)).reshape(shape)


# The entry class of each kind code.
_CLASSES: list[type[Entry]] = [_NoRecord] + [ENTRY_CLASSES[kind] for kind in Kind]
_new = tuple.__new__


# What a text of the columns holds until it is fetched.
_UNREAD = object()

# What cannot reach the library inside a text: a NUL, at which C ends it, and a lone surrogate,
# which has no UTF-8.
_UNCROSSABLE = re.compile("[\0\ud800-\udfff]")


class _Columns:
    """The kinds, attributes and numbers of every entry, fetched in a few calls: what a walk
    reads, held in arrays that grow. Each change costs in proportion to the entries it
    touches: an append fetches the new entries, a change of one entry's numbers, attributes or
    texts is written into the columns as into the model, a transform fetches the entries it
    moved. When entries move (remove, insert, replace) or change kind (a transform), the model
    takes new columns, which keep what stands before the first entry touched and fetch the
    rest, and marks these stale: an entry holding them then finds the new ones, or raises when
    it has moved. Stale columns are never changed again, so an entry read on another thread
    meanwhile reads what the model held before the change."""
    __slots__ = ("model", "layout", "stale", "kinds", "attrs", "numbers", "offsets", "_texts")

    def __init__(self, model: Model, base: _Columns | None = None, keep: int = 0) -> None:
        """The columns of the model: the first keep entries as base holds them, the rest
        fetched."""
        self.model, self.layout, self.stale = model, model._layout, False
        if base is None:
            keep = 0
            base = self
            self.kinds, self.attrs, self.numbers, self.offsets = [], array("i"), array("d"), [0]
            self._texts: dict[TextField, list[Any]] = {}
        else:
            self.kinds, self.attrs = base.kinds[:keep], base.attrs[:ATTRS * keep]
            self.numbers, self.offsets = base.numbers[:base.offsets[keep]], base.offsets[:keep + 1]
            self._texts = {field: texts[:keep] for field, texts in base._texts.items()}
        self.fetch()

    def fetch(self) -> None:
        """Fetches the entries of the model after those the columns hold."""
        model, start = self.model, len(self.kinds)
        count = len(model) - start
        if count <= 0:
            return
        kinds, attrs, starts, numbers = _fetched(model, start, count)
        self.attrs.frombytes(attrs)
        self.numbers.frombytes(numbers)
        held = self.offsets[-1]  # where the first new row starts
        self.offsets += [held + start for start in itertools.islice(starts, 1, None)]
        for texts in self._texts.values():
            texts.extend(itertools.repeat(_UNREAD, count))
        self.kinds += kinds  # last: a walk on another thread meets the new entries complete

    def refetch(self, index: int) -> bool:
        """Fetches entry index again, in place; False, changing nothing, when it changed kind."""
        kinds, attrs, _, numbers = _fetched(self.model, index, 1)
        if kinds[0] != self.kinds[index]:
            return False
        self.attrs[ATTRS * index:ATTRS * (index + 1)] = _array("i", attrs)
        self.numbers[self.offsets[index]:self.offsets[index + 1]] = _array("d", numbers)
        for texts in self._texts.values():
            texts[index] = _UNREAD
        return True

    def current(self, entry: Entry) -> _Columns:
        """The model's columns for an entry that holds these stale ones; VornError when the
        entry has moved or changed kind since."""
        model = self.model
        if self.layout == model._layout and not model.closed:
            cols = model._columns()
            if entry.index < len(cols.kinds) and cols.kinds[entry.index] == entry.kind:
                return cols
        kind = getattr(entry.kind, "label", "entry")
        raise error(Status.INDEX, f"the {kind} at {entry.index} has moved or changed kind "
                        "since it was taken: take the entries from the model again")

    def entry(self, index: int) -> Entry:
        return _new(_CLASSES[self.kinds[index]], (index, self))

    def text(self, index: int, field: TextField) -> str:
        """The text field of entry index: the field of every entry is fetched in one call per
        kind when first read, an entry's own when it was fetched or changed since."""
        texts = self._texts.get(field)
        if texts is None:
            texts = self.model._texts_of(field)
            self._texts[field] = texts
        text = texts[index]
        if text is _UNREAD:
            text = texts[index] = self.model._entry_text(index, field)
        return text


def _array(code: str, values: Any) -> array:
    """An array of the type code holding the bytes of a C array."""
    out = array(code)
    out.frombytes(memoryview(values).cast("B"))
    return out


def _fetched(model: Model, start: int, count: int) -> tuple[list[int], bytes, array, bytes]:
    """The kinds, attributes (the bytes of their structs), the starts of their rows (count + 1,
    from 0, the last the length of all) and numbers (the bytes of the doubles) of count entries
    from start, in one call."""
    kinds, attrs, starts, numbers = (ctypes.c_void_p() for _ in range(4))
    model._call(lib.vorn_entries_table, start, count, ctypes.byref(kinds), ctypes.byref(attrs),
                ctypes.byref(starts), ctypes.byref(numbers))
    ends = _native.array_out(starts, "q", count + 1)
    return (_native.array_out(kinds, "i", count).tolist(),
            _native.block_out(attrs, ctypes.sizeof(_native.Attr) * count), ends,
            _native.block_out(numbers, ctypes.sizeof(_native.D) * ends[-1]))


def _serialised(method: Any) -> Any:
    """The method, run holding its model's lock: the calls on one model, and the texts and
    blocks its handle hands out until the next call, belong to one thread at a time."""
    @functools.wraps(method)
    def locked(self: Model, *args: Any, **kwargs: Any) -> Any:
        with self._lock:
            return method(self, *args, **kwargs)
    return locked


class Model:
    """One model of the exchange file, empty until a read.

    A model owns a handle of the library. It may be used from several threads: its calls take
    turns (a lock per model), so each gives what it gives on one thread; separate models work
    in parallel. Close it (or use it as a context manager) to free the drawing at once;
    otherwise it is freed when the model is collected, or at the latest when the interpreter
    ends.

        with vorn.read("JWC_TEMP.TXT") as model:
            for entry in model:
                ...
    """

    def __init__(self) -> None:
        handle = lib.vorn_create()
        if not handle:
            raise MemoryError("the library could not make a model")
        self._handle: int | None = handle
        self._lock = threading.RLock()
        self._free = weakref.finalize(self, lib.vorn_free, handle)
        self._cols: _Columns | None = None
        self._layout = 0  # counts the changes that move entries
        self._progress: Progress | None = None  # the callback of on_progress
        self._reporting: int | None = None  # the thread whose call reports its progress
        self._max_threads = 0
        self.read_report: ReadReport | None = None  # of the last read

    # ---- The handle

    @_serialised
    def close(self) -> None:
        """Frees the drawing; the model cannot be used afterwards. Closing twice does nothing.
        RuntimeError from within the model's own progress callback, whose call is running."""
        self._not_reporting()
        self._free()
        self._handle = None
        self._moved()

    @property
    def closed(self) -> bool:
        """The model was closed: it cannot be used any more."""
        return self._handle is None

    def __enter__(self) -> Model:
        return self

    def __exit__(self, *exc: object) -> None:
        self.close()

    def _live(self) -> int:
        """The handle, for a call: ValueError when the model is closed, VornError (BUSY, a
        RuntimeError) on the thread of a call that runs the progress callback (which the
        library would refuse, without a message)."""
        if self._handle is None:
            raise ValueError("the model is closed")
        self._not_reporting()
        return self._handle

    def _not_reporting(self) -> None:
        if self._reporting == threading.get_ident():
            raise error(Status.BUSY, "a model may not be called from within its own progress "
                                     "callback")

    def _raise(self, status: int) -> None:
        raise error(status, self._last_error())

    def _last_error(self) -> str:
        """What the last call said, copied: the handle's next call replaces it."""
        return lib.vorn_last_error(self._live()).decode("utf-8")

    @_serialised
    def _call(self, function: Any, *args: Any) -> None:
        status = function(self._live(), *args)
        if status != Status.OK:
            self._raise(status)

    # ---- Threads and progress

    @property
    def max_threads(self) -> int:
        """The most threads a read or a write-back runs at once, the calling one included: 1
        starts none, 0 (the default) leaves it to the machine. It stays across reads;
        VornError (a ValueError) for a negative number."""
        return self._max_threads

    @max_threads.setter
    def max_threads(self, n: int) -> None:
        with self._lock:
            self._call(lib.vorn_set_max_threads, n)
            self._max_threads = operator.index(n)

    @property
    def on_progress(self) -> Callback | None:
        """Called as on_progress(work, done, total) while a read (Work.READING, in bytes of the
        text) or a write-back (Work.WRITING, in entries) runs: at the start (done 0), about
        every hundredth of the work, and last at the end, the only time done equals total. It
        is called on the thread that made the call. It may not call the model (a call raises
        VornError, Status.BUSY, a RuntimeError); an exception it raises ends nothing early: it
        is raised when the call has returned, and the callable is not called again until then.
        None (the default) calls nothing."""
        return None if self._progress is None else self._progress.callback

    @on_progress.setter
    def on_progress(self, callback: Callback | None) -> None:
        progress = None if callback is None else Progress(callback)
        with self._lock:
            self._call(lib.vorn_set_progress, None if progress is None else progress.native,
                       None)
            self._progress = progress

    def _reported(self, function: Any, *args: Any) -> int:
        """The status of function(handle, *args), a call that reports its progress to
        on_progress, which may then raise what the callable raised (_raise_from_progress)."""
        handle = self._live()
        self._reporting = threading.get_ident()
        try:
            return function(handle, *args)
        finally:
            self._reporting = None

    def _raise_from_progress(self) -> None:
        if self._progress is not None:
            self._progress.raise_kept()

    def _changed(self, first: int = 0) -> None:
        """The entries from first on changed kind or many values at once: the columns keep
        those before it and fetch the rest when next read; the entries taken keep their
        places."""
        cols = self._cols
        if cols is not None:
            cols.stale = True
            self._cols = None
            if first > 0:
                self._cols = _Columns(self, cols, min(first, len(cols.kinds)))

    def _moved(self, first: int = 0) -> None:
        """The entries from first on changed places: the entries taken before can no longer
        be used."""
        self._layout += 1
        self._changed(first)

    def _appended(self) -> None:
        """Entries were appended: the columns fetch them."""
        if self._cols is not None:
            self._cols.fetch()

    @_serialised
    def _columns(self) -> _Columns:
        if self._cols is None:
            self._cols = _Columns(self)
        return self._cols

    # ---- Reading

    @classmethod
    def read(cls, path: PathLike) -> Model:
        """A new model of the file. Raises ReadError, carrying the read report, when the file
        could not be read or decoded. A file that is no exchange file reads as a model without
        entries: read_report.recognised tells it apart."""
        model = cls()
        try:
            model.read_file(path)
        except BaseException:
            model.close()
            raise
        return model

    @classmethod
    def from_bytes(cls, data: bytes) -> Model:
        """A new model of the bytes, as they would stand in a file."""
        model = cls()
        try:
            model.read_bytes(data)
        except BaseException:
            model.close()
            raise
        return model

    def read_file(self, path: PathLike) -> ReadReport:
        """Reads the file into this model, which is emptied first; its report."""
        return self._read(path, lib.vorn_read_file, _native.path_arg(path))

    def read_bytes(self, data: bytes) -> ReadReport:
        """Reads the bytes into this model, which is emptied first; its report."""
        if not isinstance(data, (bytes, bytearray)):
            raise TypeError(f"data must be bytes, not {type(data).__name__}")
        return self._read(None, lib.vorn_read_bytes, bytes(data), len(data))

    @_serialised
    def _read(self, path: PathLike | None, function: Any, *args: Any) -> ReadReport:
        """Reads the file at path (None for bytes) by function(handle, *args, report)."""
        struct = _native.init(lib.vorn_read_report_init_size, _native.ReadReport)
        status = self._reported(function, *args, ctypes.byref(struct))
        self._moved()
        self.read_report = ReadReport._of(struct, *(self._text(call) for call in (
            lib.vorn_nul_cut_text, lib.vorn_bad_number_text, lib.vorn_ignored_text)))
        self._raise_from_progress()
        if status == Status.READ:
            raise read_error(self.read_report, self.read_report.status_text, path)
        if status != Status.OK:
            self._raise(status)
        return self.read_report

    # ---- Entries

    @_serialised
    def __len__(self) -> int:
        count = _native.I32()
        self._call(lib.vorn_entry_count, ctypes.byref(count))
        return count.value

    def __iter__(self) -> Iterator[Entry]:
        """The entries in reading order. Changing an entry's numbers, attributes or texts while
        walking is fine; after anything that moves entries (remove, insert, replace) the
        entries of the walk raise VornError. The walk covers the entries there were when it
        began: appending while walking is fine too."""
        cols = self._columns()
        kinds = itertools.islice(cols.kinds, len(cols.kinds))
        return map(_new, map(_CLASSES.__getitem__, kinds),
                   zip(itertools.count(), itertools.repeat(cols)))

    @overload
    def __getitem__(self, index: int) -> Entry: ...

    @overload
    def __getitem__(self, index: slice) -> list[Entry]: ...

    def __getitem__(self, index: int | slice) -> Entry | list[Entry]:
        """The entry at index (from 0; negative counts from the end), or for a slice
        (model[a:b], model[::-1]) a new list of the entries it selects, as a list's slice
        selects them: the entries are the model's own, the list is not."""
        cols = self._columns()
        count = len(cols.kinds)
        if isinstance(index, slice):
            return [cols.entry(i) for i in range(*index.indices(count))]
        try:
            index = operator.index(index)
        except TypeError:
            raise TypeError(f"an entry index is an int or a slice, not "
                            f"{type(index).__name__}") from None
        if index < 0:
            index += count
        if not 0 <= index < count:
            raise IndexError(f"no entry {index} among {count}")
        return cols.entry(index)

    def of_kind(self, kind: Kind) -> Iterator[Entry]:
        """The entries of one kind, in reading order."""
        kind, cols = Kind(kind), self._columns()
        kinds = itertools.islice(cols.kinds, len(cols.kinds))
        return (cols.entry(i) for i, k in enumerate(kinds) if k == kind)

    @_serialised
    def _set_geometry(self, index: int, values: Sequence[float]) -> None:
        row = (_native.D * len(values))(*values)
        self._call(lib.vorn_set_entry_geometry, index, row, len(values))
        if self._cols is not None:
            at = self._cols.offsets[index]
            self._cols.numbers[at:at + len(values)] = _array("d", row)

    @_serialised
    def _set_attr(self, index: int, attr: Attr) -> None:
        if len(attr) != ATTRS:
            raise TypeError(f"the attributes are {ATTRS} integers, {', '.join(Attr._fields)}")
        values = _native.Attr(*(_native.checked_int(v, 32, name)
                                for name, v in zip(Attr._fields, attr)))
        _native.layer_number(values.layer_group, "layer groups")
        _native.layer_number(values.layer, "layers")
        self._call(lib.vorn_set_entry_attr, index, ctypes.byref(values))
        if self._cols is not None:
            self._cols.attrs[ATTRS * index:ATTRS * (index + 1)] = _array("i", values)

    @_serialised
    def _set_text(self, index: int, field: TextField, text: str) -> None:
        self._call(lib.vorn_set_entry_text, index, field, _native.utf8(text))
        if self._cols is not None and field in self._cols._texts:
            self._cols._texts[field][index] = text

    @_serialised
    def _attribute(self, index: int, name: str) -> int:
        value = _native.I32()
        self._call(lib.vorn_entry_attribute, index, _native.utf8(name), ctypes.byref(value))
        return value.value

    @_serialised
    def _set_attribute(self, index: int, name: str, value: int) -> None:
        self._call(lib.vorn_set_entry_attribute, index, _native.utf8(name),
                   _native.checked_int(value, 32, name))
        if self._cols is not None:
            self._cols.refetch(index)

    @_serialised
    def _entry_text(self, index: int, field: TextField) -> str:
        text, size = ctypes.c_char_p(), _native.I32()
        self._call(lib.vorn_entry_text, index, field, ctypes.byref(text), ctypes.byref(size))
        return _native.text_out(text)

    @_serialised
    def _texts_of(self, field: TextField) -> list[Any]:
        """The text field of every entry that has it, by entry index; _UNREAD for the others."""
        texts: list[Any] = [_UNREAD] * len(self)
        for kind in Kind:
            if field in kind_texts(kind):
                for index, text in zip(self.indexes(kind), self.texts(kind, field)):
                    texts[index] = text
        return texts

    # ---- Every entry of one kind in one call

    def _kind_table(self, kind: Kind, indexes: bool = False, numbers: bool = False
                    ) -> tuple[ctypes.c_void_p, ctypes.c_void_p, int, int]:
        """The library's table of the entries of the kind, in one call: its indexes and its
        numbers (each made only when asked for, and valid until the handle's next call), its
        rows and their width."""
        at, values, rows, width = ctypes.c_void_p(), ctypes.c_void_p(), _native.I32(), _native.I32()
        self._call(lib.vorn_kind_table, Kind(kind), ctypes.byref(at) if indexes else None,
                   ctypes.byref(values) if numbers else None, ctypes.byref(rows),
                   ctypes.byref(width))
        return at, values, rows.value, width.value

    @_serialised
    def indexes(self, kind: Kind) -> list[int]:
        """The entry indexes of the entries of the kind, in reading order."""
        at, _, rows, _ = self._kind_table(kind, indexes=True)
        return _native.array_out(at, "i", rows).tolist()

    @_serialised
    def kinds(self) -> numpy.ndarray:
        """The kind code of every entry in reading order, in one call: a numpy array of int32,
        a copy (Kind is an IntEnum, so model.kinds() == Kind.TEXT marks the texts). An entry
        that names no stored record has 0."""
        count = len(self)
        buffer = (_native.I32 * count)()
        self._call(lib.vorn_entries, 0, count, buffer, None)
        return _table(buffer, "i", count)

    @_serialised
    def attributes(self) -> numpy.ndarray:
        """The attributes of every entry in reading order, in one call: a numpy array of int32
        of shape (entries, 7), a row per entry, a column per field of Attr in its order
        (Attr.index_of("layer") is the column of the layers), a copy."""
        count = len(self)
        buffer = (_native.Attr * count)()
        self._call(lib.vorn_entries, 0, count, None, buffer)
        return _table(buffer, "i", count, ATTRS)

    @_serialised
    def numbers(self, kind: Kind) -> numpy.ndarray:
        """Every number of every entry of the kind, in one call: a numpy array of float64 of
        shape (entries, fields), a row per entry in reading order, a column per field of
        kind_fields(kind) (kind_fields(kind).index_of("x1") is the column of "x1"). A copy:
        set_numbers writes it back."""
        _, values, rows, width = self._kind_table(kind, numbers=True)
        table = numpy.empty((rows, width), dtype=numpy.float64)
        if table.size:
            ctypes.memmove(table.ctypes.data, values.value, table.nbytes)
        return table

    @_serialised
    def set_numbers(self, kind: Kind, rows: Any) -> None:
        """Sets every number of every entry of the kind from rows laid out as numbers() gives
        them: a numpy array of shape (entries, fields) or (entries * fields,), or anything
        numpy.asarray makes one of (rows of numbers, a buffer of doubles). Nothing changes when
        their number is not the kind's count of entries or an integer field is not whole."""
        kind = Kind(kind)
        _, _, count, width = self._kind_table(kind)
        values = _rows(rows, count, width, kind)
        self._call(lib.vorn_set_kind_geometry, kind,
                   values.ctypes.data_as(ctypes.POINTER(_native.D)), count)
        cols = self._cols
        if cols is not None:  # the rows as the model keeps them, in their places
            at, table, rows, width = self._kind_table(kind, indexes=True, numbers=True)
            numbers = _native.array_out(table, "d", rows * width)
            for row, index in enumerate(_native.array_out(at, "i", rows)):
                start = cols.offsets[index]
                cols.numbers[start:start + width] = numbers[row * width:(row + 1) * width]

    @_serialised
    def texts(self, kind: Kind, field: TextField = TextField.CONTENT) -> list[str]:
        """The text field of every entry of the kind, in reading order, in one call."""
        count, block, size = _native.I32(), ctypes.c_void_p(), _native.I64()
        self._call(lib.vorn_kind_texts, Kind(kind), TextField(field), ctypes.byref(count),
                   ctypes.byref(block), ctypes.byref(size))
        return _native.items_out(block, count.value, size.value)

    # ---- Removing, inserting, replacing

    @_serialised
    def remove(self, indexes: Iterable[int]) -> None:
        """Removes the entries at the indexes, in one call however many; the rest keep their
        order. Nothing is removed when an index names no entry."""
        at = array("i", indexes)
        if not at:
            return
        self._call(lib.vorn_remove_entries, (_native.I32 * len(at)).from_buffer(at), len(at))
        self._moved(min(at))

    @_serialised
    def insert_appended(self, index: int, count: int = 1) -> None:
        """Moves the last count entries (those appended last) to stand before entry index."""
        self._call(lib.vorn_insert_appended, index, count)
        self._moved(index)

    @_serialised
    def replace(self, index: int, count: int = 1) -> None:
        """Replaces entry index by the last count entries (those appended last); count 0
        removes it."""
        self._call(lib.vorn_replace_entry, index, count)
        self._moved(index)

    # ---- Transforms

    @_serialised
    def transform(self, matrix: Matrix, indexes: Iterable[int] | None = None,
                  refuse_inexact: bool = False) -> TransformReport:
        """Transforms the entries at the indexes (every entry when None; one given twice is
        transformed once) by the map, each kind as a drawing follows it; the report.
        Nothing changes, and VornError is raised, for a map that is not finite or has no
        inverse (ARGUMENT) or an index that names no entry (INDEX); RefusedError, with the
        report, when refuse_inexact is set and an entry cannot follow the map exactly. A circle
        that the map makes an ellipse becomes, in its place, an arc of a full turn."""
        at, count, chosen = None, 0, None
        if indexes is not None:
            chosen = array("i", indexes)
            at, count = (_native.I32 * len(chosen)).from_buffer(chosen), len(chosen)
        struct = _native.init(lib.vorn_transform_report_init_size, _native.TransformReport)
        status = lib.vorn_transform(self._live(), ctypes.byref(_matrix(matrix, "matrix")._native()),
                                    at, count, 1 if refuse_inexact else 0, ctypes.byref(struct))
        if status == Status.OK:
            self._transformed(chosen)
        return self._mapped(status, struct)

    def _mapped(self, status: int, struct: _native.TransformReport) -> TransformReport:
        """The report of a transform or a copy that returned status; VornError when it failed,
        RefusedError, with the report, when refuse_inexact held it back."""
        if status not in (Status.OK, Status.REFUSED):
            self._raise(status)
        message = self._last_error()
        text = ctypes.c_char_p()
        self._call(lib.vorn_inexact_text, ctypes.byref(text))
        report = TransformReport._of(struct, _native.text_out(text))
        if status == Status.REFUSED:
            raise RefusedError(Status.REFUSED, message, report)
        return report

    @_serialised
    def copy(self, indexes: Iterable[int], matrix: Matrix | None = None,
             refuse_inexact: bool = False) -> Copies:
        """Appends a copy of each entry at the indexes, in the order given (an index given
        twice is copied twice), with every value of the original; the copies of the lines of
        one polyline form a polyline of their own. With a matrix the copies then follow it as
        transform moves entries, the originals staying where they are. The indexes of the new
        entries, in the order given, with the transform's report (Copies.report) when a matrix
        was given. Nothing is appended, and VornError is raised, for an index that names no
        entry (INDEX) or a matrix transform refuses (ARGUMENT); RefusedError, with the report,
        when refuse_inexact is set and a copy cannot follow the map exactly."""
        at, count = _indexes(array("i", indexes))
        positions = (_native.I32 * count)()
        struct = _native.init(lib.vorn_transform_report_init_size, _native.TransformReport)
        native = None if matrix is None else ctypes.byref(_matrix(matrix, "matrix")._native())
        status = lib.vorn_copy_entries(self._live(), at, count, native, 1 if refuse_inexact else 0,
                                       positions, ctypes.byref(struct))
        if status == Status.OK:
            self._appended()
        report = self._mapped(status, struct)
        return Copies(positions, None if matrix is None else report)

    def _transformed(self, chosen: array | None) -> None:
        """The columns after a transform of the entries chosen (every entry when None): each
        fetched again in its place, and from the first that changed kind on, all."""
        cols = self._cols
        if chosen is None or cols is None:
            self._changed()
            return
        for index in sorted(set(chosen)):
            if not cols.refetch(index):
                self._changed(index)
                return

    # ---- Drawing settings

    @_serialised
    def layer_name(self, group: int, layer: int) -> str:
        """The name of layer 0..15 of group 0..15 as the file gave it; "" when it gave none."""
        text = ctypes.c_char_p()
        self._call(lib.vorn_layer_name, group, layer, ctypes.byref(text))
        return _native.text_out(text)

    @_serialised
    def settings(self) -> Settings:
        """The host's current settings as the file gave them first: what append_text takes."""
        s = _native.init(lib.vorn_settings_init_size, _native.Settings)
        self._call(lib.vorn_get_settings, ctypes.byref(s))
        return Settings(layer_group=s.layer_group, layer=s.layer, colour=s.colour,
                        line_type=s.line_type, width=s.width, size_kind=s.size_kind,
                        text_colour=s.text_colour, text_width=s.text_width,
                        text_height=s.text_height, text_spacing=s.text_spacing,
                        encoding_read=Encoding(s.encoding_read),
                        encoding_written=Encoding(s.encoding_written), base_point=s.base_point,
                        font=(s.font or b"").decode("utf-8"))

    @_serialised
    def current_font(self) -> str:
        """The current font as the file gave it first; "" when it gave none."""
        text = ctypes.c_char_p()
        self._call(lib.vorn_current_font, ctypes.byref(text))
        return _native.text_out(text)

    @_serialised
    def size_table(self, size_kind: int) -> TextSize:
        """Size kind 1..10 of the size table, as the file gave it."""
        s = _native.TextSize()
        self._call(lib.vorn_size_table, size_kind, ctypes.byref(s))
        return TextSize(width=s.width, height=s.height, spacing=s.spacing, colour=s.colour)

    @property
    def output_encoding(self) -> Encoding:
        """What a write-back writes: ANSI or UTF8. A read sets it to UTF8 for a UTF-8 file and
        to ANSI for any other."""
        return self.settings().encoding_written

    @output_encoding.setter
    def output_encoding(self, encoding: Encoding) -> None:
        self._call(lib.vorn_set_output_encoding, Encoding(encoding))

    @_serialised
    def first_not_held(self, text: str) -> int | None:
        """The index in text of the first character the file a write-back writes (in
        output_encoding) cannot hold, a control character included; None when it holds them
        all. A lone surrogate, which no file holds, counts as such a character."""
        if not isinstance(text, str):
            raise TypeError(f"a text must be str, not {type(text).__name__}")
        # C sees the text up to a NUL and only in UTF-8: the library judges what stands before
        # the first character that cannot reach it, which itself is not held.
        cut = _UNCROSSABLE.search(text)
        before = text if cut is None else text[:cut.start()]
        data, offset = before.encode("utf-8"), _native.I32()
        self._call(lib.vorn_first_not_held, data, ctypes.byref(offset))
        if offset.value >= 0:
            return len(data[:offset.value].decode("utf-8"))
        return None if cut is None else cut.start()

    # ---- Appending, with the pending attributes the a_ setters leave

    def a_layer_group(self, group: int) -> None:
        """The layer group 0..15 ("lg") of the entities appended after; ValueError for another."""
        self._call(lib.vorn_a_layer_group, _native.layer_number(group, "layer groups"))

    def a_layer(self, layer: int) -> None:
        """The layer 0..15 within the group ("ly"); ValueError for another."""
        self._call(lib.vorn_a_layer, _native.layer_number(layer, "layers"))

    def a_colour(self, colour: int, mode: NumberMode = NumberMode.CODE) -> None:
        """The pen colour ("lc") of lines, circles, arcs, dimension lines and solids, numbered
        as mode says."""
        self._call(lib.vorn_a_colour, colour, NumberMode(mode))

    def a_line_type(self, line_type: int, mode: NumberMode = NumberMode.CODE) -> None:
        """The line type ("lt"), numbered as mode says."""
        self._call(lib.vorn_a_line_type, line_type, NumberMode(mode))

    def a_width(self, width: int) -> None:
        """The line width ("lw"): -1 is the current width, one outside 0..30000 becomes 0."""
        self._call(lib.vorn_a_width, width)

    def a_text_size(self, size_kind: int, width: float = 0.0, height: float = 0.0,
                    spacing: float = 0.0, colour: int = 0,
                    mode: NumberMode = NumberMode.CODE) -> None:
        """The text size of texts and dimension texts ("cn"): size kind 1..10 takes the size
        table's; 0 the free size of width, height, spacing and colour (numbered as mode says);
        another size kind becomes the current one."""
        self._call(lib.vorn_a_text_size, size_kind, width, height, spacing, colour,
                   NumberMode(mode))

    def a_base_point(self, base_point: int) -> None:
        """The text base point 0..8 ("cc"); another value becomes 0."""
        self._call(lib.vorn_a_base_point, base_point)

    def a_font(self, font: str) -> None:
        """The font of texts and dimension texts ("cn$"): "" or "<>" is the current font;
        ValueError for one with a control character."""
        self._call(lib.vorn_a_font, _native.utf8(font, "font"))

    def a_point_colour(self, colour: int, mode: NumberMode = NumberMode.CODE) -> None:
        """The colour of points and marks ("pn"), numbered as mode says."""
        self._call(lib.vorn_a_point_colour, colour, NumberMode(mode))

    def a_solid_colour(self, colour: int) -> None:
        """The colour value of solids drawn with pen colour 10: red + 256 green + 65536 blue;
        one outside 0..0xFFFFFF becomes 0."""
        self._call(lib.vorn_a_solid_colour, colour)

    def a_solid_rgb(self, red: int, green: int, blue: int) -> None:
        """The same from its parts, each 0..255; a part outside becomes 0."""
        self._call(lib.vorn_a_solid_rgb, red, green, blue)

    def a_flags(self, flags: int) -> None:
        """The flags ("z1" .. "z5", bits 1, 2, 4, 8, 16) of the entities appended, until set
        again; other bits are dropped."""
        self._call(lib.vorn_a_flags, flags)

    @_serialised
    def append(self, kind: Kind, values: Sequence[float], text: str | None = None) -> Entry:
        """Appends one entity of the kind with the numbers of its append operation, in the
        order docs/c-api.md lists, and for texts and dimensions the content; the new entry,
        the last of the reading order."""
        row = (_native.D * len(values))(*values)
        self._call(lib.vorn_append, Kind(kind), row, len(values),
                   None if text is None else _native.utf8(text))
        self._appended()
        return self[-1]

    @_serialised
    def append_text(self, content: str, x: float, y: float, angle: float = 0.0) -> Entry:
        """Appends a text in the drawing's current style (settings(): its size kind and sizes,
        the font a new text gets, layer group, layer and base point; no flags), whatever the
        pending attributes of the a_ setters: content from (x, y) at angle degrees
        counter-clockwise from +x, quarter turns exact. The new entry. ValueError, nothing
        appended, for a content that is empty, only blanks or holds a control character, or a
        number that is not finite."""
        self._call(lib.vorn_append_text, _native.utf8(content), x, y, angle)
        self._appended()
        return self[-1]

    # ---- The 2.5D text job

    @_serialised
    def list_texts(self) -> list[str]:
        """The 2.5D texts, as the program lists them."""
        count, block, size = _native.I32(), ctypes.c_void_p(), _native.I64()
        self._call(lib.vorn_list_texts, ctypes.byref(count), ctypes.byref(block),
                   ctypes.byref(size))
        return _native.items_out(block, count.value, size.value)

    @_serialised
    def preview_texts(self, selected: Sequence[bool]) -> list[str]:
        """The listed texts, converted where selected."""
        count, block, size = _native.I32(), ctypes.c_void_p(), _native.I64()
        self._call(lib.vorn_preview_texts, _flags(selected), len(selected), ctypes.byref(count),
                   ctypes.byref(block), ctypes.byref(size))
        return _native.items_out(block, count.value, size.value)

    @_serialised
    def convert_texts(self, selected: Sequence[bool]) -> None:
        """Converts the selected listed texts from metres to millimetres, in the model."""
        self._call(lib.vorn_convert_texts, _flags(selected), len(selected))
        self._changed()

    # ---- Writing back. Each option not given keeps the library's default: polylines
    # Polylines.IN_PLACE, reset_writer and poll_escape True, every refuse_ option False. The
    # read-side risks (refuse_nul_cut, refuse_bad_numbers, refuse_ignored_lines) are judged by
    # the model's last read; a model never read runs none.

    def check_write(self, *, polylines: Polylines | None = None,
                    reset_writer: bool | None = None, poll_escape: bool | None = None,
                    refuse_blocks: bool | None = None, refuse_losses: bool | None = None,
                    refuse_changes: bool | None = None, refuse_nul_cut: bool | None = None,
                    refuse_bad_numbers: bool | None = None,
                    refuse_ignored_lines: bool | None = None) -> WriteReport:
        """What a write-back with the options would report, without writing anything; its
        refused says whether the options would refuse it."""
        options = _options(locals())
        return self._write(lambda h, o, r: lib.vorn_check_write(h, o, r), options)

    def write(self, path: PathLike, *, polylines: Polylines | None = None,
              reset_writer: bool | None = None, poll_escape: bool | None = None,
              refuse_blocks: bool | None = None, refuse_losses: bool | None = None,
              refuse_changes: bool | None = None, refuse_nul_cut: bool | None = None,
              refuse_bad_numbers: bool | None = None,
              refuse_ignored_lines: bool | None = None) -> WriteReport:
        """Writes the model back to the file, replacing it atomically; the report. Raises
        WriteError when the file could not be written (it is then as it was) and
        RefusedError, whose message is the verdict, when a refuse_ option held it back."""
        options, name = _options(locals()), _native.path_arg(path)
        return self._write(lambda h, o, r: lib.vorn_write_file(h, name, o, r), options, path)

    def write_bytes(self, *, polylines: Polylines | None = None,
                    reset_writer: bool | None = None, poll_escape: bool | None = None,
                    refuse_blocks: bool | None = None, refuse_losses: bool | None = None,
                    refuse_changes: bool | None = None, refuse_nul_cut: bool | None = None,
                    refuse_bad_numbers: bool | None = None,
                    refuse_ignored_lines: bool | None = None) -> tuple[bytes, WriteReport]:
        """The write-back into memory: the file's bytes and the report."""
        options = _options(locals())
        data, size = ctypes.c_void_p(), _native.I64()
        written: list[bytes] = []

        def write(h: int, o: Any, r: Any) -> int:
            status = lib.vorn_write_bytes(h, o, r, ctypes.byref(data), ctypes.byref(size))
            written.append(_native.block_out(data, size.value) if status == Status.OK else b"")
            return status

        report = self._write(write, options)
        return written[0], report

    @_serialised
    def _write(self, call: Any, options: dict[str, int], path: PathLike | None = None
               ) -> WriteReport:
        """The write-back call(handle, options, report) makes, of the file at path (None for
        none)."""
        struct = _native.init(lib.vorn_write_options_init_size, _native.WriteOptions)
        for name, value in options.items():
            setattr(struct, name, value)
        out = _native.init(lib.vorn_write_report_init_size, _native.WriteReport)
        status = self._reported(call, ctypes.byref(struct), ctypes.byref(out))
        message = self._last_error()
        self._raise_from_progress()
        if status not in (Status.OK, Status.WRITE, Status.REFUSED):
            self._raise(status)
        report = self._report(out)
        if status == Status.WRITE:
            raise write_error(report, report.save_failure_text, path)
        if status == Status.REFUSED:
            raise RefusedError(Status.REFUSED, message, report)
        return report

    def _report(self, s: _native.WriteReport) -> WriteReport:
        by_kind_and_rule = {}
        count = _native.I32()
        for kind in Kind:
            for rule in Rule:
                self._call(lib.vorn_left_out_count, kind, rule, ctypes.byref(count))
                if count.value:
                    by_kind_and_rule[(kind, rule)] = count.value
        changes_by_rule = {}
        for rule in ChangeRule:
            self._call(lib.vorn_change_count, rule, ctypes.byref(count))
            if count.value:
                changes_by_rule[rule] = count.value
        first_changes = []
        for n in range(s.first_changes_n):
            change = _native.init(lib.vorn_change_init_size, _native.Change)
            self._call(lib.vorn_change_at, n, ctypes.byref(change))
            first_changes.append(Change._of(change))
        loss_text, change_text, verdict, save_text, save_failure_text = (
            self._text(call) for call in (lib.vorn_loss_text, lib.vorn_change_text,
                                          lib.vorn_verdict_text, lib.vorn_save_text,
                                          lib.vorn_save_failure_text))
        return WriteReport(
            blocks_left_out=s.blocks_left_out, escaped=bool(s.escaped), saved=bool(s.saved),
            refused=bool(s.refused), save_failure=SaveFailure(s.save_failure),
            save_text=save_text, save_failure_text=save_failure_text, left_out=s.left_out,
            first_left_out=list(s.first_left_out[:s.first_left_out_n]),
            texts_not_held=s.texts_not_held,
            first_texts_not_held=list(s.first_texts_not_held[:s.first_texts_not_held_n]),
            by_kind_and_rule=by_kind_and_rule, text=loss_text, changed=s.changed,
            changes_by_rule=changes_by_rule, first_changes=first_changes,
            change_text=change_text, risks={risk: s.risks[risk] for risk in Risk},
            refused_by=frozenset(risk for risk in Risk if s.refused_by & (1 << risk)),
            verdict=verdict)

    def _text(self, call: Any) -> str:
        """A text of the handle's last write-back or check that call(handle, &text) hands out."""
        text = ctypes.c_char_p()
        self._call(call, ctypes.byref(text))
        return _native.text_out(text)

    # ---- Inspection

    @_serialised
    def carried(self, index: int) -> dict[str, str]:
        """What the file carries of the entry at index: every value its kind writes and a read
        gives back, by its field as json() names it ("att.LGrp", "lin.att.Col", "txt.st" ...),
        as the file holds it (numbers in fifteen significant digits), in the order of json().
        Two entries of one kind are the same drawing when these agree."""
        count = _native.I32()
        self._call(lib.vorn_carried_count, index, ctypes.byref(count))
        carried = {}
        for n in range(count.value):
            field, value = ctypes.c_char_p(), ctypes.c_char_p()
            self._call(lib.vorn_carried_at, index, n, ctypes.byref(field), ctypes.byref(value))
            carried[_native.text_out(field)] = _native.text_out(value)
        return carried

    def written_back_difference(self, back: Model,
                                polylines: Polylines = Polylines.IN_PLACE) -> str:
        """Whether back, a model read from the file this model's write-back wrote (with the
        polylines as given), is this model as its report said it would come back: every entry
        not left out, in order, with every carried value but those a change names. "" when it
        is, else the first difference, as "entry 3 (Text): txt.cn 5 -> 1"."""
        with _both_locked(self, back, "back"):
            text = ctypes.c_char_p()
            self._call(lib.vorn_written_back_difference, back._live(), Polylines(polylines),
                       ctypes.byref(text))
            return _native.text_out(text)

    # ---- Pictures and extents

    def extents(self, indexes: Iterable[int] | None = None) -> Extents | None:
        """The extents of the entries at the indexes (an index given twice counts once), or of
        every entry when None; None when they draw nothing. VornError (INDEX) when an index
        names no entry."""
        struct = _native.init(lib.vorn_extents_init_size, _native.Extents)
        at, count = _indexes(indexes)
        self._call(lib.vorn_entries_extents, at, count, ctypes.byref(struct))
        return Extents._of(struct)

    def _entry_extents(self, index: int) -> Extents | None:
        struct = _native.init(lib.vorn_extents_init_size, _native.Extents)
        self._call(lib.vorn_entry_extents, index, ctypes.byref(struct))
        return Extents._of(struct)

    @_serialised
    def to_svg(self, highlight: Iterable[int] = (), size: tuple[int, int] = (800, 600),
               background: Background = Background.WHITE) -> str:
        """The model as an SVG document: every entry in reading order, in the drawing's own
        coordinates, y up, the view fitted to the extents in size (width, height) pixels with a
        margin. The entries at the indexes highlight are drawn on top, in magenta, two pixels
        wider. ValueError for a size below 1 pixel; VornError (INDEX) for an index that names
        no entry."""
        options = _render_options(size, background)
        at, count = _indexes(highlight)
        data, length = ctypes.c_void_p(), _native.I64()
        self._call(lib.vorn_render_svg, ctypes.byref(options), at or None, count,
                   ctypes.byref(data), ctypes.byref(length))
        return _native.block_out(data, length.value).decode("utf-8")

    def _repr_svg_(self) -> str:
        """The picture a notebook shows for the model."""
        return self.to_svg()

    @_serialised
    def json(self) -> str:
        """The whole model as one JSON text: the settings and every entity in reading order."""
        data, size = ctypes.c_void_p(), _native.I64()
        self._call(lib.vorn_model_json, ctypes.byref(data), ctypes.byref(size))
        return _native.block_out(data, size.value).decode("utf-8")


class _both_locked:
    """Holds the locks of the model and of other, a Model (TypeError naming it name
    otherwise), always in the same order, so that two threads calling on the two models each
    way round do not wait for each other for ever."""

    def __init__(self, model: Model, other: object, name: str) -> None:
        if not isinstance(other, Model):
            raise TypeError(f"{name} must be a Model")
        self.locks = [m._lock for m in sorted((model, other), key=id)]

    def __enter__(self) -> None:
        for lock in self.locks:
            lock.acquire()

    def __exit__(self, *exc: object) -> None:
        for lock in reversed(self.locks):
            lock.release()


def _indexes(indexes: Iterable[int] | None) -> tuple[Any, int]:
    """Entry indexes as the library takes them: a C array and its length; (None, 0) for
    None."""
    if indexes is None:
        return None, 0
    at = array("i", indexes)
    return (_native.I32 * len(at)).from_buffer(at) if at else (_native.I32 * 0)(), len(at)


def _render_options(size: tuple[int, int], background: Background) -> _native.RenderOptions:
    """The options of a picture: ValueError for a size that is not two whole numbers of at least
    1 pixel, or a background that is none of Background's."""
    options = _native.init(lib.vorn_render_options_init_size, _native.RenderOptions)
    width, height = size
    options.width = _native.checked_int(width, 32, "the width")
    options.height = _native.checked_int(height, 32, "the height")
    if options.width < 1 or options.height < 1:
        raise ValueError(f"a picture is at least 1 by 1 pixels, not {width} by {height}")
    options.background = Background(background)
    return options


def _options(given: dict[str, Any]) -> dict[str, int]:
    """The write options a caller gave (those not None) by their names in the struct, as the
    struct holds them: flags 0 or 1, polylines its code (ValueError for none of Polylines')."""
    names = [name for name, _ in _native.WriteOptions._fields_ if name != "size"]
    given = {name: given[name] for name in names if given.get(name) is not None}
    return {name: int(Polylines(value)) if name == "polylines" else int(bool(value))
            for name, value in given.items()}


def _flags(selected: Sequence[bool]) -> Any:
    return (ctypes.c_uint8 * len(selected))(*(1 if s else 0 for s in selected))


def _rows(rows: Any, count: int, width: int, kind: Kind) -> numpy.ndarray:
    """Rows of numbers as one contiguous array of count rows of width doubles, flat.
    ValueError for another shape (ragged rows included), TypeError for what is no number."""
    def wrong(shape: object) -> ValueError:
        return ValueError(f"the model has {count} entries of kind {kind.label}, of {width} "
                          f"numbers each, not rows of shape {shape}")

    try:
        table = numpy.asarray(rows)
    except ValueError:  # rows of different lengths
        raise wrong("ragged rows") from None
    if table.ndim == 0:
        raise TypeError(f"the rows must be a sequence of rows, not {type(rows).__name__}")
    if table.dtype.kind not in "iuf":
        raise TypeError(f"the rows must hold real numbers, not {table.dtype}")
    if table.shape not in ((count, width), (count * width,)):
        raise wrong(table.shape)
    return numpy.ascontiguousarray(table, dtype=numpy.float64).reshape(-1)


def read(path: PathLike) -> Model:
    """A new model of the file (Model.read): use it as a context manager."""
    return Model.read(path)
