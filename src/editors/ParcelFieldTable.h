#pragma once

#include <QString>
#include <vector>

class mPolygon;

// The parcel editor's IN4 fields: which control shows which member of the parcel and
// how. One table drives reading, the group keepers, writing back and clearing, in the
// order the editor reads and writes them.
namespace ParcelFieldTable {

enum class Kind {
    Text,       // a text box's text
    Code,       // a code list's code
    Date,       // a date box's text
    Area,       // AS_PlosadUch, hectares
    Perimeter,  // PS_PerimetrUch, metres
};

struct Binding {
    const char* control;
    Kind kind;
    QString mPolygon::*member;  // null for the two numbers
};

const std::vector<Binding>& rows();

}  // namespace ParcelFieldTable
