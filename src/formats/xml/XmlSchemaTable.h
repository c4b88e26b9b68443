#pragma once

#include <cstdint>
#include <span>

// What the exchange schema says of its elements, one row per place an element may stand
// at, as tools/make_schema_rules.py writes it from the schema (XmlSchemaTable.cpp).
namespace XmlSchemaTable {

enum Flag : std::uint8_t {
    kOptional = 1,      // the parent may be without it
    kAcceptsEmpty = 2,  // its type takes an empty text
    kMarker = 4,        // an alternative of a choice that says all by being there ("Urban", "SC42")
    kTakesDefault = 8,  // empty, it takes the value the schema gives it, which its type would refuse empty
};

struct Row {
    const char* name;
    // The row of the parent's place; -1 for the root element.
    int parent;
    std::uint8_t flags;
    // The children the element cannot be without, joined by ","; alternatives of a
    // choice joined by "|"; ":" and the least count where one is not enough ("Point:3").
    const char* required;
};

// In document order from the root element's row: a parent's row comes before its children's.
std::span<const Row> rows();

}  // namespace XmlSchemaTable
