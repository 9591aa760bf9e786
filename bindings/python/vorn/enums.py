"""The codes of the C interface as enumerations: kinds, statuses, roles, encodings, the rules of
what a write-back loses and changes, its risks and how it writes polylines. Each enumeration has
the members of one family of macros of vorn.h, named by the macro's suffix (VORN_E_INDEX is
Status.INDEX, VORN_SAVE_NO_SPACE SaveFailure.NO_SPACE); a test holds them to the header."""
from __future__ import annotations

import enum

from ._native import lib


class Kind(enum.IntEnum):
    """The kind of an entry (an entity of the drawing)."""
    LINE = 1
    CIRCLE = 2
    ARC = 3
    TEXT = 4
    POINT = 5
    MARK = 6
    DIM = 7
    BLOCK = 8  # a block reference: read, but a write-back cannot carry it back
    SOLID2 = 9
    SOLID3 = 10
    SOLID4 = 11
    SOLIDC = 12
    SOLIDE = 13
    SOLIDO = 14
    SOLIDG = 15

    @property
    def label(self) -> str:
        """The library's name of the kind: "Line", "Circle" ... "SolidG"."""
        return lib.vorn_kind_name(self).decode()


class Status(enum.IntEnum):
    """What a call of the library returned."""
    OK = 0
    NULL_HANDLE = 1
    ARGUMENT = 2
    INDEX = 3
    KIND = 4
    BUFFER = 5
    TEXT = 6
    READ = 7
    WRITE = 8
    MEMORY = 9
    INTERNAL = 10
    REFUSED = 11
    BUSY = 12  # a call on a model from within its own progress callback: not done


class ReadStatus(enum.IntEnum):
    """Why a file was not read."""
    OK = 0
    MISSING = 1
    FOLDER = 2
    UNREADABLE = 3
    UNDECODABLE = 4
    BAD_NAME = 5  # no file can have the name: it is empty
    NOT_A_FILE = 6  # a pipe, a device or a socket


class Encoding(enum.IntEnum):
    """The encoding of a file's text."""
    ANSI = 0  # the system's ANSI code page (code page 932 off Windows)
    UTF8 = 1
    UTF16LE = 2
    UTF16BE = 3


class SaveFailure(enum.IntEnum):
    """Why a save failed."""
    NONE = 0
    READ_ONLY = 1
    IN_USE = 2
    NO_SPACE = 3
    NO_FOLDER = 4
    FOLDER_IN_PLACE = 5
    OTHER = 6
    BAD_NAME = 7  # no file can have the name: it is empty
    NOT_A_FILE = 8  # a pipe, a device or a socket stands where the file should be


class Rule(enum.IntEnum):
    """Why a write-back leaves an entry out."""
    NON_FINITE = 0
    BLOCK_REFERENCE = 1
    NO_RECORD = 2
    LINE_SHAPE = 3
    CIRCLE_SHAPE = 4
    ARC_SHAPE = 5
    TEXT_SHAPE = 6
    DIM_SHAPE = 7
    SOLID2_SHAPE = 8
    SOLID3_SHAPE = 9
    SOLID4_SHAPE = 10
    SOLIDC_SHAPE = 11
    SOLIDE_SHAPE = 12
    RING_SHAPE = 13

    @property
    def label(self) -> str:
        """The library's name of the rule: "NonFinite", "BlockReference", "LineShape" ..."""
        return lib.vorn_rule_name(self).decode()


class Role(enum.IntEnum):
    """What a geometry number is on the drawing."""
    POINT_X = 1  # x of a point: a move moves it
    POINT_Y = 2
    VECTOR_X = 3  # x of a direction from a point: it turns and scales, never moves
    VECTOR_Y = 4
    LENGTH = 5
    ANGLE = 6  # degrees, counter-clockwise
    RATIO = 7
    TEXT_SIZE = 8
    CODE = 9  # an integer that names rather than measures


class TextField(enum.IntEnum):
    """Which text of an entry."""
    CONTENT = 0  # a text's or dimension's content; a block reference's block name
    FONT = 1


class Polylines(enum.IntEnum):
    """How a write-back writes the lines of a polyline."""
    IN_PLACE = 0  # in their place, each run of them as one group: they read back as the same
    AT_THE_END = 1  # one group per curve number, after every other entity
    APART = 2  # every line on its own: the groups are gone


class ChangeRule(enum.IntEnum):
    """Why a value comes back different: one rule for each form the writer brings a value into."""
    SIZE_KIND = 0  # a text size kind outside 0..10 comes back as the current one
    FONT = 1  # an empty font or "<>" comes back as the current font
    FLAGS = 2  # bits other than those of "z1" .. "z5" are dropped; "z4" gives way to "z5"
    MARK_SCALE = 3  # a mark's scale of zero comes back as 1
    MARK_CODE = 4  # a mark code outside -7..11 comes back as -3
    WIDTH = 5  # a width outside 0..30000 comes back as 0, and -1 as the current width
    WIDTH_UNWRITTEN = 6  # the file has no width lines: every width comes back as 0
    BASE_POINT = 7  # a text base point outside 0..8 comes back as 0
    SOLID_COLOUR = 8  # a solid colour value outside 0..0xFFFFFF comes back as 0
    TEXT_KIND = 9  # a text kind outside 0..9 comes back as 0 ("ch")
    DIM_TEXT = 10  # a blank dimension text comes back showing the length of its line
    POLYLINE = 11  # a polyline comes back as several groups, apart, or after the rest
    POINT_NUMBER = 12  # an "hhp" point number is not written: it comes back as 0
    LAYER = 13  # a layer group or layer outside 0..15 comes back on another one
    SOLID_CORNERS = 14  # a four-corner solid with two corners alike comes back with three

    @property
    def label(self) -> str:
        """The library's name of the rule: "SizeKind", "Font" ..."""
        return lib.vorn_change_rule_name(self).decode()


class Risk(enum.IntEnum):
    """What a write-back would do to the drawing beyond what the tool asked; each one a write
    option refuses."""
    NUL_CUT = 0  # a NUL cut the read short: the lines after it are lost (refuse_nul_cut)
    BAD_NUMBERS = 1  # numbers that are no numbers were read as 0 (refuse_bad_numbers)
    IGNORED_LINES = 2  # lines no command took are left out (refuse_ignored_lines)
    BLOCK_REFERENCES = 3  # the file cannot carry block references back (refuse_blocks)
    LOSSES = 4  # entries left out, block references too, texts not held (refuse_losses)
    CHANGES = 5  # values that come back different (refuse_changes)

    @property
    def label(self) -> str:
        """The library's name of the risk: "NulCut", "BadNumbers" ..."""
        return lib.vorn_risk_name(self).decode()


class Work(enum.IntEnum):
    """What a progress report is of (Model.on_progress)."""
    READING = 0  # a file or bytes being read; units are bytes of its text
    WRITING = 1  # the entries being written back; units are entries


class NumberMode(enum.IntEnum):
    """How the colour, line type, point colour or text colour number given to an a_ setter is
    read (its mode argument)."""
    CODE = 0  # the number is the code itself
    RUNNING = 1  # a running number without gaps, which the setter maps to its code


class Background(enum.IntEnum):
    """The background of a picture."""
    WHITE = 0
    BLACK = 1  # black pens are then drawn white


class DiffChange(enum.IntEnum):
    """How an entry differs between two drawings (vorn.diff)."""
    REMOVED = 0  # the entry of the first drawing is not in the second
    ADDED = 1  # the entry of the second drawing is not in the first
    CHANGED = 2  # the entry stands in both, with other values
