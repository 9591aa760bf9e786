"""The documents name each kind's numbers as the library describes them: the table of
docs/c-api.md, in order with the whole-number fields marked, and the record sections of
docs/format.md, which name every field (or part) of their kind."""
import re

import vorn


def test_the_c_interface_s_table_is_the_library_s(fixture):
    text = fixture("docs/c-api.md").read_text(encoding="utf-8")
    rows = dict(re.findall(r"^\| ([a-z][^|]*\(\d+\)[^|]*) \| ([^|]*\*[^|]*|[^|]*) \|$", text,
                           re.MULTILINE))
    listed = {}
    for kinds, numbers in rows.items():
        for code in re.findall(r"\((\d+)\)", kinds):
            listed[vorn.Kind(int(code))] = numbers.strip()
    described = {kind: ", ".join(f"*{f.name}*" if f.integer else f.name
                                 for f in vorn.kind_fields(kind)) for kind in vorn.Kind}
    assert listed == described


def test_each_record_section_of_the_format_names_its_fields(fixture):
    text = fixture("docs/format.md").read_text(encoding="utf-8")
    sections = re.split(r"^### ", text, flags=re.MULTILINE)
    for kind in vorn.Kind:
        section = next(s for s in sections if f"`k{kind.label}`" in s.split("\n")[0])
        named = set(re.findall(r"`([A-Za-z]\w*)`", section))
        # A dimension's numbers are those of its parts, which the section names (each part's
        # fields are those of its own record's section).
        names = [f.name for f in vorn.kind_fields(kind)] + list(vorn.kind_texts(kind).values())
        for name in names:
            assert name.split(".")[0] in named, (kind, name)


def public(cls):
    return [name for name in vars(cls) if not name.startswith("_")]


def test_every_public_name_is_documented(fixture):
    """Each name the package exports and each public member of a model and an entry stands in
    docs/python.md, and has a docstring."""
    text = fixture("docs/python.md").read_text(encoding="utf-8")
    names = vorn.__all__ + public(vorn.Model) + public(vorn.Entry) + public(vorn.KindFields)
    assert [n for n in names if not re.search(rf"\b{n}\b", text)] == []
    members = [getattr(cls, name) for cls in (vorn.Model, vorn.Entry, vorn.KindFields)
               for name in public(cls)]
    members += [getattr(vorn, name) for name in vorn.__all__ if callable(getattr(vorn, name))]
    assert [m for m in members if not (getattr(m, "__doc__", None) or "").strip()] == []
