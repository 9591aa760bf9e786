"""One vocabulary in C and Python: every family of integer macros of vorn.h is one enumeration of
the package, with the same members, each named by its macro's suffix and of its value, so that
a code added to the header or renamed in the package fails here."""
import re

import vorn
from vorn import _native

HEADER = "capi/vorn.h"

# The macro prefix of each enumeration; the kinds are the macros of their own section.
FAMILIES = {
    "VORN_E_": vorn.Status, "VORN_READ_": vorn.ReadStatus, "VORN_ENCODING_": vorn.Encoding,
    "VORN_SAVE_": vorn.SaveFailure, "VORN_RULE_": vorn.Rule, "VORN_CHANGE_": vorn.ChangeRule,
    "VORN_RISK_": vorn.Risk, "VORN_ROLE_": vorn.Role, "VORN_FIELD_": vorn.TextField,
    "VORN_POLYLINES_": vorn.Polylines, "VORN_BACKGROUND_": vorn.Background,
    "VORN_DIFF_": vorn.DiffChange, "VORN_WORK_": vorn.Work,
}
# The macros that are numbers of the package rather than members.
CONSTANTS = {"VORN_INTERFACE_VERSION": _native.INTERFACE_VERSION,
             "VORN_GEOMETRY_MAX": _native.GEOMETRY_MAX, "VORN_LISTED": _native.LISTED}


def macros(text):
    """Every macro of vorn.h that stands for an integer, by name, in the header's order."""
    return {name: int(value, 0) for name, value in
            re.findall(r"^#define (VORN_\w+) (-?(?:0x[0-9A-Fa-f]+|\d+))\b", text, re.MULTILINE)}


def kinds_section(text):
    return text.split("/* ---- Entity kinds")[1].split("/* ----")[0]


def test_every_enumeration_has_the_members_of_its_macros(fixture):
    text = fixture(HEADER).read_text(encoding="utf-8")
    found = macros(text)
    families = {enum: {} for enum in FAMILIES.values()}
    families[vorn.Kind] = {}
    counts = {}
    families[vorn.Status]["OK"] = found.pop("VORN_OK")
    for name in macros(kinds_section(text)):
        families[vorn.Kind][name[len("VORN_"):]] = found.pop(name)
    for name, value in list(found.items()):
        prefix = next((p for p in FAMILIES if name.startswith(p)), None)
        if prefix is None:
            continue
        del found[name]
        suffix = name[len(prefix):]
        if suffix == "COUNT":
            counts[FAMILIES[prefix]] = value
        else:
            families[FAMILIES[prefix]][suffix] = value
    for enum, members in families.items():
        assert {m.name: m.value for m in enum} == members, enum.__name__
    assert {enum: len(enum) for enum in counts} == counts
    # Nothing else: a new family of macros needs an enumeration here.
    assert found == CONSTANTS

