"""What changed from one drawing to another, entry by entry, and its picture."""
from __future__ import annotations

import ctypes
from typing import Iterator

from . import _native
from ._native import lib
from .enums import Background, DiffChange, Kind
from .model import Model, _both_locked, _render_options
from .reports import Difference, FieldChange


class Diff:
    """What changed from model a to model b (vorn.diff): the differences, in the order of the
    alignment (by index in a, the added entries where they stand between the others), and the
    number of entries the two share. True when they differ; iterating gives the differences.
    to_svg() draws the change, and a notebook shows it."""
    __slots__ = ("a", "b", "differences", "same")

    def __init__(self, a: Model, b: Model, differences: list[Difference], same: int) -> None:
        self.a, self.b, self.differences, self.same = a, b, differences, same

    def _count(self, change: DiffChange) -> int:
        return sum(1 for d in self.differences if d.change == change)

    @property
    def removed(self) -> int:
        return self._count(DiffChange.REMOVED)

    @property
    def added(self) -> int:
        return self._count(DiffChange.ADDED)

    @property
    def changed(self) -> int:
        return self._count(DiffChange.CHANGED)

    def __bool__(self) -> bool:
        return bool(self.differences)

    def __len__(self) -> int:
        return len(self.differences)

    def __iter__(self) -> Iterator[Difference]:
        return iter(self.differences)

    def __repr__(self) -> str:
        return (f"Diff(removed={self.removed}, added={self.added}, changed={self.changed}, "
                f"same={self.same})")

    def to_svg(self, size: tuple[int, int] = (800, 600),
               background: Background = Background.WHITE) -> str:
        """A picture of the change, compared again as the two models stand now: the entries b
        shares with a in grey, those removed and the old form of the changed ones in red, those
        added and the new form in green, over the extents of both."""
        options = _render_options(size, background)
        with _both_locked(self.a, self.b, "b"):
            data, length = ctypes.c_void_p(), _native.I64()
            self.a._call(lib.vorn_diff_svg, self.b._live(), ctypes.byref(options),
                         ctypes.byref(data), ctypes.byref(length))
            return _native.block_out(data, length.value).decode("utf-8")

    def _repr_svg_(self) -> str:
        return self.to_svg()


def _text(pointer: ctypes.c_char_p) -> str | None:
    return None if pointer.value is None else pointer.value.decode("utf-8")


def diff(a: Model, b: Model) -> Diff:
    """What changed from a to b: their entries aligned in reading order as a line diff aligns
    lines, each reported as removed, added or changed (with its fields old -> new). Two entries
    are the same when they are of one kind and equal in every value the file carries, so a model
    and its write-back read back are the same drawing."""
    if not isinstance(a, Model):
        raise TypeError("a must be a Model")
    with _both_locked(a, b, "b"):
        report = _native.init(lib.vorn_diff_report_init_size, _native.DiffReport)
        a._call(lib.vorn_diff, b._live(), ctypes.byref(report))
        differences = []
        for n in range(report.entries):
            entry = _native.init(lib.vorn_diff_entry_init_size, _native.DiffEntry)
            a._call(lib.vorn_diff_entry_at, n, ctypes.byref(entry))
            fields = []
            for f in range(entry.fields):
                field, before, after = ctypes.c_char_p(), ctypes.c_char_p(), ctypes.c_char_p()
                a._call(lib.vorn_diff_field_at, n, f, ctypes.byref(field), ctypes.byref(before),
                        ctypes.byref(after))
                fields.append(FieldChange(_native.text_out(field), _text(before), _text(after)))
            differences.append(Difference(
                change=DiffChange(entry.change),
                index_a=None if entry.index_a < 0 else entry.index_a,
                index_b=None if entry.index_b < 0 else entry.index_b,
                kind=Kind(entry.kind), fields=fields))
        return Diff(a, b, differences, report.same)
