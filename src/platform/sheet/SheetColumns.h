#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/sheet/XmlAttributes.h"

struct SheetColumn {
    std::optional<double> width;  // in the file's units (characters with padding)
    std::optional<int> style;     // the column's format, taken by its new cells
    bool hidden = false;
    XmlAttributes otherAttributes;
    bool operator==(const SheetColumn&) const = default;
};

// The columns of a worksheet that have widths, formats or attributes of their own, as spans
// of neighbouring columns alike in everything, the way the part states them: a span over
// the sheet's whole width is one entry, not sixteen thousand, and each span the part names
// costs one step however wide it is. Spans never overlap; a column in none is plain.
class SheetColumns {
public:
    struct Span {
        int last = 0;
        SheetColumn column;
    };
    using Spans = std::map<int, Span>;  // by the span's first column

    // The column's own settings; null for a plain column.
    const SheetColumn* find(int column) const;
    // Columns first to last become `column`, whatever they were.
    void assign(int first, int last, const SheetColumn& column);
    // Each span of columns first to last, the plain ones included, is changed alike.
    void change(int first, int last, const std::function<void(SheetColumn&)>& change);
    const Spans& spans() const { return m_spans; }

private:
    void splitBefore(int column);

    Spans m_spans;
};
