"""What each kind's geometry numbers and texts are, as the library describes its records: the
package and its tools find a kind's points, lengths and angles here, never by a position of
their own."""
from __future__ import annotations

import ctypes

from . import _native
from ._native import lib
from .enums import Kind, Role, Status, TextField
from .reports import AttributeInfo, FieldInfo


class KindFields(tuple):
    """The geometry numbers of a kind (FieldInfo each), in the order an entry's geometry and the
    rows of Model.numbers hold them; index_of gives the column of a name."""

    def __new__(cls, kind: Kind | int, fields: list[FieldInfo]) -> KindFields:
        described = super().__new__(cls, fields)
        described.kind = kind  # 0 for an entry that names no stored record, which has none
        described._by_name = {**{f.name: f for f in fields}, **{f.attribute: f for f in fields}}
        return described

    def get(self, name: str) -> FieldInfo | None:
        """The number of that name, as field gives it; None when the kind has none."""
        return self._by_name.get(name) if isinstance(name, str) else None

    def field(self, name: str) -> FieldInfo:
        """The number of that name: the library's ("x1", a dimension's "lin.x1") or its
        attribute's ("lin_x1"). KeyError, naming the kind's numbers, when the kind has none."""
        try:
            return self._by_name[name]
        except (KeyError, TypeError):
            kind = f"a {self.kind.label}" if self.kind else "an entry without a record"
            names = ", ".join(f.name for f in self) or "none"
            raise KeyError(f"{kind} has no number {name!r}; its numbers are {names}") from None

    def index_of(self, name: str) -> int:
        """The column of the number of that name in the kind's geometry rows:
        kind_fields(Kind.LINE).index_of("x1") is 1, and model.numbers(Kind.LINE)[:, 1] every
        line's x1. KeyError when the kind has no number of that name."""
        return self.field(name).index


def _describe(kind: Kind) -> KindFields:
    count = _native.I32()
    lib.vorn_kind_field_count(kind, ctypes.byref(count))
    fields = []
    for index in range(count.value):
        info = _native.init(lib.vorn_field_info_init_size, _native.FieldInfo)
        lib.vorn_kind_field(kind, index, ctypes.byref(info))
        fields.append(FieldInfo(name=info.name.decode(), index=index, role=Role(info.role),
                                partner=None if info.partner < 0 else info.partner,
                                integer=bool(info.integer)))
    return KindFields(kind, fields)


def _texts(kind: Kind) -> dict[TextField, str]:
    texts = {}
    for field in TextField:
        name = ctypes.c_char_p()
        if lib.vorn_kind_text_field(kind, field, ctypes.byref(name)) == Status.OK:
            texts[field] = name.value.decode()
    return texts


def _attributes(kind: Kind) -> tuple[AttributeInfo, ...]:
    count, attributes = _native.I32(), []
    lib.vorn_kind_attribute_count(kind, ctypes.byref(count))
    for n in range(count.value):
        name, written = ctypes.c_char_p(), _native.I32()
        lib.vorn_kind_attribute(kind, n, ctypes.byref(name), ctypes.byref(written))
        attributes.append(AttributeInfo(name.value.decode(), bool(written.value)))
    return tuple(attributes)


_FIELDS = {kind: _describe(kind) for kind in Kind}
_TEXTS = {kind: _texts(kind) for kind in Kind}
_ATTRIBUTES = {kind: _attributes(kind) for kind in Kind}


def kind_fields(kind: Kind | int) -> KindFields:
    """The geometry numbers of a kind, in the order an entry's geometry holds them; index_of
    gives the column of a name."""
    return _FIELDS[Kind(kind)]


def kind_texts(kind: Kind | int) -> dict[TextField, str]:
    """The text fields of a kind, each with the library's name for it ("st", "fo"; a
    dimension's "txt.st"); empty for a kind without texts."""
    return dict(_TEXTS[Kind(kind)])


def kind_attributes(kind: Kind | int) -> tuple[AttributeInfo, ...]:
    """Every attribute an entry of the kind carries, by its field as Model.json names it
    ("att.LGrp", "att.Col" ...; a text's "txt.att.Col"; a dimension's own "att.*", its line's
    "lin.att.*" and its text's "txt.att.*"), with whether the writer writes it for the kind.
    entry[name] reads and sets each; a change to one the writer does not write raises."""
    return _ATTRIBUTES[Kind(kind)]


def kind_points(kind: Kind | int) -> tuple[tuple[int, int], ...]:
    """The places of the x and y of each point of a kind: the numbers a move moves. Directions,
    lengths and angles are not among them."""
    return tuple((f.index, f.partner) for f in kind_fields(kind)
                 if f.role == Role.POINT_X and f.partner is not None)
