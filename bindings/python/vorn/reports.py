"""What the calls report, as plain data: reads, write-backs, transforms, settings, what each
kind's numbers are, extents and the differences between two drawings."""
from __future__ import annotations

import dataclasses
from typing import Iterable

from . import _native
from .enums import (ChangeRule, DiffChange, Encoding, Kind, ReadStatus, Risk, Role, Rule,
                    SaveFailure)


@dataclasses.dataclass(frozen=True)
class ReadReport:
    """What a read found."""
    status: ReadStatus  # OK, or why nothing was read
    lines: int  # lines read, blank ones included; a NUL ends the text
    ignored: int  # lines not blank that no command word took
    first_ignored: list[int]  # line numbers (from 1) of the first ones
    recognised: bool  # some line was taken: the text reads as an exchange file
    nul_line: int  # the line whose NUL cut the text short; 0 when none did
    bad_numbers: int  # entity lines taken with a number word that is no number
    first_bad_numbers: list[int]
    block_references: int  # read, but a write-back cannot carry them back
    encoding: Encoding  # the code page, or what the byte-order mark named
    odd_byte: bool  # a UTF-16 file of odd length: its last byte, half a code unit, was not read
    # The library's words, each "" when there is nothing to say:
    status_text: str  # why nothing was read, to follow the file's name: "no such file"
    nul_cut_text: str  # "a NUL character on line 12 cuts the file short"
    bad_number_text: str  # "2 lines hold numbers that are no numbers, read as 0 (lines 3, 9)"
    ignored_text: str  # "1 line that no command takes is left out (line 4)"

    @classmethod
    def _of(cls, s: _native.ReadReport, nul_cut_text: str, bad_number_text: str,
            ignored_text: str) -> ReadReport:
        return cls(status=ReadStatus(s.status), lines=s.lines, ignored=s.ignored,
                   first_ignored=list(s.first_ignored[:s.first_ignored_n]),
                   recognised=bool(s.recognised), nul_line=s.nul_line,
                   bad_numbers=s.bad_numbers,
                   first_bad_numbers=list(s.first_bad_numbers[:s.first_bad_numbers_n]),
                   block_references=s.block_references, encoding=Encoding(s.encoding),
                   odd_byte=bool(s.odd_byte),
                   status_text=_native.lib.vorn_read_status_text(s.status).decode("utf-8"),
                   nul_cut_text=nul_cut_text, bad_number_text=bad_number_text,
                   ignored_text=ignored_text)


@dataclasses.dataclass(frozen=True)
class Change:
    """One value that a write-back brings back different."""
    index: int  # the entry's index in the reading order
    kind: Kind
    rule: ChangeRule
    field: str  # as Model.json names it: "att.Wid", "txt.cn", "bai" ...
    before: str  # the value as it stands, as text: numbers as the file writes them
    after: str  # the value as it comes back

    @classmethod
    def _of(cls, s: _native.Change) -> Change:
        # A struct's text member reads as the bytes it points to, copied.
        return cls(index=s.index, kind=Kind(s.kind), rule=ChangeRule(s.rule),
                   field=(s.field or b"").decode("utf-8"),
                   before=(s.before or b"").decode("utf-8"), after=(s.after or b"").decode("utf-8"))


@dataclasses.dataclass(frozen=True)
class WriteReport:
    """What a write-back did, or would do (Model.check_write): what it does not bring back
    (entries left out, by kind and rule, the first of them by entry index, and texts whose
    characters the file's encoding cannot hold), the values it brings back different, every
    risk it runs and the verdict on them."""
    blocks_left_out: int
    escaped: bool  # Escape ended the walk: the output holds no entity
    saved: bool  # the file was written
    refused: bool  # a refuse_ option held the write-back back
    save_failure: SaveFailure
    save_text: str  # the system's own words for a failed save; "" otherwise
    # Why the save failed, in the words vorn-cli prints after "FILE: ", with the system's own in
    # parentheses: "cannot be written: read-only (Permission denied)"; "" otherwise
    save_failure_text: str
    left_out: int
    first_left_out: list[int]
    texts_not_held: int
    first_texts_not_held: list[int]
    by_kind_and_rule: dict[tuple[Kind, Rule], int]  # only the counts that are not 0
    text: str  # the losses in one line of English, as the library words them; "" for none
    changed: int  # entries with at least one value that comes back different
    changes_by_rule: dict[ChangeRule, int]  # values that come back different; only those not 0
    first_changes: list[Change]  # the first ten, in reading order
    change_text: str  # the changes in one line of English; "" for none
    risks: dict[Risk, int]  # what each risk counts (Risk's comments say what), every risk
    refused_by: frozenset[Risk]  # the risks found that the options refuse
    verdict: str  # every risk in one line of English a tool prints as it stands; "" when safe

    def count(self, rule: Rule, kind: Kind | None = None) -> int:
        """Entries left out by the rule, of the kind or of every kind."""
        return sum(n for (k, r), n in self.by_kind_and_rule.items()
                   if r == rule and kind in (None, k))

    @property
    def by_rule(self) -> dict[Rule, int]:
        """Entries left out by each rule, in the order of the rules; only those not 0."""
        counts = {rule: self.count(rule) for rule in Rule}
        return {rule: n for rule, n in counts.items() if n}

    @property
    def lossless(self) -> bool:
        """Everything comes back as it is."""
        return self.left_out == 0 and self.texts_not_held == 0

    @property
    def unchanged(self) -> bool:
        """Every value comes back as it stands."""
        return self.changed == 0

    @property
    def safe(self) -> bool:
        """No risk is run: the drawing comes back as it stands."""
        return not any(self.risks.values())


@dataclasses.dataclass(frozen=True)
class TransformReport:
    """What a transform changed, and the entries whose shape could not follow the map exactly
    (a text under a skew, a mark under a map that is no similarity, a block reference under
    anything but a move)."""
    transformed: int
    inexact: int
    inexact_by_kind: dict[Kind, int]  # only the counts that are not 0
    first_inexact: list[int]
    refused: bool
    # Those but block references in one line of English, as the library words them; "" for
    # none (a write-back leaves every block reference out, which its verdict says).
    text: str

    @classmethod
    def _of(cls, s: _native.TransformReport, text: str) -> TransformReport:
        return cls(transformed=s.transformed, inexact=s.inexact,
                   inexact_by_kind={Kind(k): n for k, n in enumerate(s.inexact_by_kind) if n},
                   first_inexact=list(s.first_inexact[:s.first_inexact_n]),
                   refused=bool(s.refused), text=text)


class Copies(list):
    """The indexes of the entries Model.copy appended, in the order given, and report: the
    TransformReport of the map the copies followed (None when no map was given)."""

    def __init__(self, indexes: Iterable[int], report: TransformReport | None) -> None:
        super().__init__(indexes)
        self.report = report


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
    encoding_read: Encoding
    encoding_written: Encoding
    base_point: int  # the text base point 0..8 ("cc"); 0 when the file gave none
    font: str  # the font a new text gets: the current one, or DEFAULT_FONT when the file gave none


@dataclasses.dataclass(frozen=True)
class TextSize:
    """One size kind of the size table."""
    width: float
    height: float
    spacing: float
    colour: int


@dataclasses.dataclass(frozen=True)
class FieldInfo:
    """One geometry number of a kind, as the library describes it."""
    name: str  # the library's name: "x1", "cr"; a dimension's by part, "lin.x1", "txt.no"
    index: int  # its place in the kind's geometry
    role: Role
    partner: int | None  # the place of the other coordinate of a point or vector
    integer: bool  # it takes whole numbers only

    @property
    def attribute(self) -> str:
        """Its name as an attribute of an entry: "x1", "lin_x1"."""
        return self.name.replace(".", "_")


@dataclasses.dataclass(frozen=True)
class AttributeInfo:
    """One attribute an entry of a kind carries, as the library describes it."""
    name: str  # its field as Model.json names it: "att.Col", a dimension's "lin.att.Col" ...
    written: bool  # the writer writes it for the kind: a change to it comes back


@dataclasses.dataclass(frozen=True)
class Extents:
    """The smallest rectangle, parallel to the axes, that holds what entries draw: exact for
    lines, circles, arcs, ellipse arcs and solids; a text is its box, computed from its sizes,
    spacing and angle (not measured on a font)."""
    min_x: float
    min_y: float
    max_x: float
    max_y: float

    @property
    def width(self) -> float:
        return self.max_x - self.min_x

    @property
    def height(self) -> float:
        return self.max_y - self.min_y

    @classmethod
    def _of(cls, s: _native.Extents) -> Extents | None:
        """The extents; None when the entries draw nothing."""
        return None if s.empty else cls(s.min_x, s.min_y, s.max_x, s.max_y)


@dataclasses.dataclass(frozen=True)
class FieldChange:
    """A field of a changed entry, named as vorn-cli dump names it, with its value in the
    first and the second drawing as the file holds it; None where the file carries the field
    for one of the two only (the sizes of a text whose size kind changed from 0)."""
    field: str
    before: str | None
    after: str | None


@dataclasses.dataclass(frozen=True)
class Difference:
    """An entry removed, added or changed from one drawing to another."""
    change: DiffChange
    index_a: int | None  # its index in the first drawing; None when added
    index_b: int | None  # its index in the second; None when removed
    kind: Kind
    fields: list[FieldChange]  # a changed entry's differing fields, in dump's order
