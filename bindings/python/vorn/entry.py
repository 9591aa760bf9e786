"""The entries of a model as Python objects: one class per kind, whose attributes are the kind's
numbers and texts as the library names them (a line's x1, y1, x2, y2; a dimension's lin_x1 ...
txt_y2), readable and writable.

An entry is a small record of its index and of what the model fetched of all its entries (its
columns, a few C arrays filled in a few calls); its properties read those arrays, and its
setters write the model and the arrays alike. Entries are made by C code (a map over the
columns), which is why an entry is a tuple underneath: a walk over a million entries spends its
time in the tool's own code, not in making them."""
from __future__ import annotations

import struct
from operator import itemgetter
from typing import TYPE_CHECKING, Any, NamedTuple, Protocol, Sequence

from .enums import Kind, Role, TextField
from .fields import KindFields, kind_attributes, kind_fields, kind_points, kind_texts
from .reports import Extents, FieldInfo


class Changes(Protocol):
    """What an entry's setters ask of its model (Model)."""
    _lock: Any  # held while a text is read
    def _set_geometry(self, index: int, values: Sequence[float]) -> None: ...

    def _set_attr(self, index: int, attr: Attr) -> None: ...

    def _set_text(self, index: int, field: TextField, text: str) -> None: ...

    def _attribute(self, index: int, name: str) -> int: ...

    def _set_attribute(self, index: int, name: str, value: int) -> None: ...


class Columns(Protocol):
    """What an entry reads: what its model fetched of all its entries (the model's columns)."""
    model: Changes
    stale: bool  # the model fetched them again since, or its entries moved
    attrs: Any  # the attributes of every entry, a C array of structs
    numbers: Any  # the numbers of every entry, a C array of doubles
    offsets: list[int]  # where each entry's numbers start in numbers

    def current(self, entry: Entry) -> Columns: ...

    def text(self, index: int, field: TextField) -> str: ...

try:  # reads a tuple's item without the subclass's __getitem__, as namedtuple's fields do
    from collections import _tuplegetter  # type: ignore[attr-defined]
except ImportError:  # an interpreter without it reads through tuple's own __getitem__
    def _tuplegetter(index: int, doc: str) -> property:  # type: ignore[no-redef]
        return property(lambda entry: tuple.__getitem__(entry, index), doc=doc)


class Attr(NamedTuple):
    """The attributes every entity has; a dimension's are those of the dimension itself."""
    ip_no: int  # indicated-point number; 0 = none
    layer_group: int  # 0..15 as read
    layer: int  # 0..15 within the group, as read
    colour: int  # pen colour; text colour for texts, point colour for points
    line_type: int
    width: int
    flags: int  # bits 1, 2, 4, 8, 16 for the lines "z1" .. "z5"

    @classmethod
    def index_of(cls, name: str) -> int:
        """The column of the attribute of that name in Model.attributes(): Attr.index_of("layer")
        is 2. KeyError when there is no attribute of that name."""
        try:
            return cls._fields.index(name)
        except ValueError:
            raise KeyError(f"there is no attribute {name!r}; the attributes are "
                           f"{', '.join(cls._fields)}") from None


ATTRS = len(Attr._fields)
ATTR_STRUCT = struct.Struct(f"={ATTRS}i")
_new = tuple.__new__
_unpack_attr = ATTR_STRUCT.unpack_from


class Entry(tuple):
    """One entry of a model: an entity in reading order, at index. Its numbers, attributes and
    texts are the model's own: setting one changes the model. The attributes of the kind's
    numbers (x1, cr ...) and texts (content, font) are those of its class, one per kind (Line,
    Circle ...); entry["x1"] reads and writes the same by the library's name ("lin.x1" for a
    dimension's), and entry["att.Col"] every attribute of kind_attributes(kind) (a
    dimension's line's "lin.att.Col" too).

    An entry stays valid while the entries keep their places and kinds: after a read, remove,
    insert, replace, or a transform that changes its kind, it raises VornError; take the
    entries from the model again."""
    __slots__ = ()
    kind: Kind
    fields: KindFields  # the kind's numbers, in the order of geometry
    _attribute_names: tuple[str, ...]  # of kind_attributes(kind)
    _unpack: Any  # reads the kind's numbers from the columns in one call

    index: int = _tuplegetter(0, "the entry's place in reading order, from 0")  # type: ignore
    _columns: Columns = _tuplegetter(1, "what the model fetched of its entries")  # type: ignore

    if TYPE_CHECKING:
        def __getattr__(self, name: str) -> Any: ...

    # The two properties a walk reads most bind what they call as locals: in a walk of a
    # million entries a lookup of a module's name costs more than the rest.
    @property
    def attr(self, _new: Any = _new, _attr: Any = Attr, _unpack: Any = _unpack_attr,
             _size: int = ATTR_STRUCT.size) -> Attr:
        """The attributes; set a whole Attr, or one of them by its own name."""
        cols = self._columns
        if cols.stale:
            cols = cols.current(self)
        return _new(_attr, _unpack(cols.attrs, _size * self.index))

    @attr.setter
    def attr(self, value: Attr) -> None:
        self._current().model._set_attr(self.index, value)

    @property
    def geometry(self) -> tuple[float, ...]:
        """The kind's numbers, in the order of fields."""
        cols = self._columns
        if cols.stale:
            cols = cols.current(self)
        return self._unpack(cols.numbers, 8 * cols.offsets[self.index])

    @geometry.setter
    def geometry(self, values: Sequence[float]) -> None:
        self._current().model._set_geometry(self.index, values)

    @property
    def points(self) -> list[tuple[float, float]]:
        """The points of the shape, (x, y) each: the numbers a move moves. Set them all at
        once, in this order; the other numbers stay."""
        values = self.geometry
        return [(values[x], values[y]) for x, y in kind_points(self.kind)]

    @points.setter
    def points(self, points: Sequence[tuple[float, float]]) -> None:
        places = kind_points(self.kind)
        points = list(points)
        if len(points) != len(places):
            raise ValueError(f"a {self.kind.label} has {len(places)} points, not {len(points)}")
        values = list(self.geometry)
        for (x, y), (px, py) in zip(places, points):
            values[x], values[y] = px, py
        self.geometry = values

    def extents(self) -> Extents | None:
        """The entry's extents (Model.extents); None when it draws nothing."""
        return self._current().model._entry_extents(self.index)

    def _current(self) -> Columns:
        cols = self._columns
        return cols.current(self) if cols.stale else cols

    def __getitem__(self, name: str) -> float:  # type: ignore[override]
        """The number or attribute the library names so: "x1", "lin.x1" (an integer field as
        an int), "att.Col", "lin.att.Col". KeyError when the kind has neither."""
        f = self.fields.get(name)
        if f is not None:
            return _number(self, f)
        return self._current().model._attribute(self.index, self._attribute_name(name))

    def __setitem__(self, name: str, value: float) -> None:
        """Sets the number or attribute of that name. A change to an attribute the writer does
        not write for the kind (kind_attributes) raises VornError (a TypeError), Status.KIND."""
        f = self.fields.get(name)
        if f is not None:
            _set_number(self, f, value)
            return
        self._current().model._set_attribute(self.index, self._attribute_name(name), value)

    def _attribute_name(self, name: str) -> str:
        """name, when the kind has an attribute of that name; KeyError otherwise."""
        if name in self._attribute_names:
            return name
        kind = f"a {self.kind.label}" if self.kind else "an entry without a record"
        numbers = ", ".join(f.name for f in self.fields) or "none"
        attributes = ", ".join(self._attribute_names) or "none"
        raise KeyError(f"{kind} has no number or attribute {name!r}; its numbers are "
                       f"{numbers}; its attributes {attributes}")

    def _text(self, field: TextField) -> str:
        # Under the model's lock: a text not yet fetched is fetched for these columns, which no
        # other thread may replace meanwhile.
        with self._columns.model._lock:
            return self._current().text(self.index, field)

    def _set_text(self, field: TextField, value: str) -> None:
        self._current().model._set_text(self.index, field, value)

    def __repr__(self) -> str:
        parts = [f"index={self.index}"]
        parts += [f"{f.attribute}={_number(self, f)!r}" for f in self.fields]
        parts += [f"{field.name.lower()}={self._text(field)!r}" for field in kind_texts(self.kind)]
        return f"{type(self).__name__}({', '.join(parts)})"

    # An entry is a view of the model, not a sequence: equal when it is the same entry.
    def __eq__(self, other: object) -> bool:
        return (type(other) is type(self) and self.index == other.index  # type: ignore
                and self._columns.model is other._columns.model)  # type: ignore

    def __hash__(self) -> int:
        return hash((id(self._columns.model), self.index))

    __iter__ = None  # type: ignore[assignment]
    __len__ = None  # type: ignore[assignment]


def _number(entry: Entry, f: FieldInfo) -> float:
    cols = entry._current()
    value = cols.numbers[cols.offsets[entry.index] + f.index]
    return int(value) if f.integer else value


def _set_number(entry: Entry, f: FieldInfo, value: float) -> None:
    values = list(entry.geometry)
    values[f.index] = value
    entry.geometry = values


def _number_property(f: FieldInfo) -> property:
    role = Role(f.role).name.lower().replace("_", " ")
    return property(lambda entry: _number(entry, f),
                    lambda entry, value: _set_number(entry, f, value),
                    doc=f"{f.name}: {role}" + (", a whole number" if f.integer else ""))


def _attr_property(k: int, name: str) -> property:
    get = itemgetter(k)

    def set_(entry: Entry, value: int) -> None:
        entry.attr = entry.attr._replace(**{name: value})

    return property(lambda entry: get(entry.attr), set_, doc=f"the attribute {name}")


def _text_property(field: TextField, name: str) -> property:
    return property(lambda entry: entry._text(field),
                    lambda entry, value: entry._set_text(field, value),
                    doc=f"the text {name}")


for _k, _name in enumerate(Attr._fields):
    setattr(Entry, _name, _attr_property(_k, _name))


def _entry_class(kind: Kind) -> type[Entry]:
    fields = kind_fields(kind)
    namespace: dict[str, Any] = {
        "__slots__": (), "kind": kind, "fields": fields,
        "_attribute_names": tuple(a.name for a in kind_attributes(kind)),
        "_unpack": struct.Struct(f"={len(fields)}d").unpack_from,
        "__doc__": f"A {kind.label} entry: " + ", ".join(f.attribute for f in fields) + ".",
    }
    for f in fields:
        namespace[f.attribute] = _number_property(f)
    for field, name in kind_texts(kind).items():
        namespace[field.name.lower()] = _text_property(field, name)
    return type(kind.label, (Entry,), namespace)


ENTRY_CLASSES: dict[Kind, type[Entry]] = {kind: _entry_class(kind) for kind in Kind}
