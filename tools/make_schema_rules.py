#!/usr/bin/env python3
"""Writes src/formats/xml/XmlSchemaTable.cpp: what the exchange schema says of each
element at each place it may stand, for the pruning of the saved form (XmlSchemaRule).

    python3 tools/make_schema_rules.py [schema] [output]

One row per place, in document order from the root element: its name, the row of its
parent, whether it may be left out of its parent, whether an empty element is a valid
one, whether it is a marker (an alternative of a choice whose presence is its whole
meaning, such as "Urban" or "SC42"), whether an empty one that its type would refuse takes
a value the schema gives (a default or fixed value), and which children it cannot be without (one name, or
alternatives joined by "|"; ":" and the least count where one is not enough).
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = os.path.join(HERE, "..", "tests", "data", "schema", "UAXML.xsd")
OUTPUT = os.path.join(HERE, "..", "src", "formats", "xml", "XmlSchemaTable.cpp")
XS = "{http://www.w3.org/2001/XMLSchema}"
ROOT = "UkrainianCadastralExchangeFile"

# Built-in types whose lexical space holds the empty string.
EMPTY_BUILTINS = {"xsd:string", "xsd:anyType"}


class Schema:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.types = {c.get("name"): c for c in root if c.tag in (XS + "complexType", XS + "simpleType")}
        self.elements = {c.get("name"): c for c in root if c.tag == XS + "element"}

    def declaration(self, element):
        """The declaration an element particle stands for (itself, or the one it refers to)."""
        return self.elements[element.get("ref")] if element.get("ref") else element

    def complex_type(self, declaration):
        inline = declaration.find(XS + "complexType")
        if inline is not None:
            return inline
        named = self.types.get(declaration.get("type"))
        return named if named is not None and named.tag == XS + "complexType" else None

    def simple_accepts_empty(self, simple):
        union = simple.find(XS + "union")
        if union is not None:
            return any(self.simple_accepts_empty(member) for member in union.findall(XS + "simpleType"))
        restriction = simple.find(XS + "restriction")
        if restriction is None:
            return True
        if not self.type_accepts_empty(restriction.get("base")):
            return False
        enumeration = [f.get("value") for f in restriction.findall(XS + "enumeration")]
        if enumeration and "" not in enumeration:
            return False
        for facet in restriction:
            name, value = facet.tag.replace(XS, ""), facet.get("value")
            if name in ("minLength", "length") and int(value) > 0:
                return False
            if name == "pattern" and not re.fullmatch(value, ""):
                return False
        return True

    def type_accepts_empty(self, type_name):
        if type_name is None:
            return True
        if type_name.startswith("xsd:"):
            return type_name in EMPTY_BUILTINS
        return self.simple_accepts_empty(self.types[type_name])

    def leaf_accepts_empty(self, declaration):
        if declaration.get("fixed") == "" or declaration.get("default") == "":
            return True
        inline = declaration.find(XS + "simpleType")
        if inline is not None:
            return self.simple_accepts_empty(inline)
        return self.type_accepts_empty(declaration.get("type"))


def particles(group, in_choice=False, optional_group=False):
    """(element particle, optional, in a choice) for each element directly in a model group."""
    for child in group:
        tag = child.tag.replace(XS, "")
        if tag == "element":
            optional = optional_group or in_choice or child.get("minOccurs", "1") == "0"
            yield child, optional, in_choice
        elif tag in ("sequence", "all", "choice"):
            nested_optional = optional_group or child.get("minOccurs", "1") == "0"
            yield from particles(child, in_choice or tag == "choice", nested_optional)


def requirements(group):
    """The children a content model cannot be without: names, and "|"-joined choices."""
    needed = []
    for child in group:
        tag = child.tag.replace(XS, "")
        if child.get("minOccurs", "1") == "0":
            continue
        if tag == "element":
            least = int(child.get("minOccurs", "1"))
            name = child.get("ref") or child.get("name")
            needed.append(name if least == 1 else "%s:%d" % (name, least))
        elif tag in ("sequence", "all"):
            needed.extend(requirements(child))
        elif tag == "choice":
            names = [p.get("ref") or p.get("name") for p, _, _ in particles(child)]
            needed.append("|".join(names))
    return needed


def content_model(complex_type):
    for child in complex_type:
        if child.tag.replace(XS, "") in ("sequence", "all", "choice"):
            return child
    return None


def walk(schema, particle, optional, marker_candidate, parent, places, ancestors=()):
    """Appends the row of the element particle stands for, then those of its children; the
    children of a type that holds itself (by reference) only once. Ancestors are the
    complex types above: an element of its parent's name may well be of another type
    (the executor's engineer, "Executor" in "Executor")."""
    declaration = schema.declaration(particle)
    name = declaration.get("name")
    complex_type = schema.complex_type(declaration)
    model = content_model(complex_type) if complex_type is not None else None
    if complex_type is None:
        accepts_empty = schema.leaf_accepts_empty(declaration)
        needed = []
    else:
        needed = requirements([model]) if model is not None else []
        accepts_empty = not needed
    marker = marker_candidate and complex_type is None and accepts_empty
    # An empty element of a type that takes no empty text is valid all the same where the
    # schema gives it a value to take.
    takes_default = not accepts_empty and (declaration.get("default") or declaration.get("fixed")) is not None
    row = len(places)
    places.append((name, parent, (optional, accepts_empty, marker, takes_default, ",".join(needed))))
    if model is None or any(complex_type is above for above in ancestors):
        return
    for child, child_optional, in_choice in particles([model]):
        walk(schema, child, child_optional, in_choice, row, places, ancestors + (complex_type,))


def main():
    schema_path = sys.argv[1] if len(sys.argv) > 1 else SCHEMA
    output_path = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    schema = Schema(schema_path)
    places = []
    walk(schema, schema.elements[ROOT], False, False, -1, places)
    lines = [
        "// Written by tools/make_schema_rules.py from the exchange schema (tests/data/schema/UAXML.xsd).",
        "// Do not edit: run the tool again when the schema changes.",
        '#include "formats/xml/XmlSchemaTable.h"',
        "",
        "namespace XmlSchemaTable {",
        "",
        "std::span<const Row> rows()",
        "{",
        "    static constexpr Row kRows[] = {",
    ]
    for name, parent, (optional, accepts_empty, marker, takes_default, needed) in places:
        flags = " | ".join(flag for flag, on in (("kOptional", optional), ("kAcceptsEmpty", accepts_empty),
                                                 ("kMarker", marker), ("kTakesDefault", takes_default)) if on) or "0"
        lines.append('        {"%s", %d, %s, "%s"},' % (name, parent, flags, needed))
    lines += ["    };", "    return kRows;", "}", "", "}  // namespace XmlSchemaTable", ""]
    with open(output_path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
