#pragma once

#include <QString>
#include <optional>

// The parts of a cell's look that the workbook engine reads and sets.

enum class HorizontalAlignment { General, Left, Center, Right, Fill, Justify, CenterContinuous, Distributed };
enum class VerticalAlignment { Top, Center, Bottom, Justify, Distributed };

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrapText = false;
    bool shrinkToFit = false;
    int indent = 0;
    int rotation = 0;  // degrees, 0 for horizontal text
    bool operator==(const Alignment&) const = default;
};

// What an alignment step sets; the parts left empty keep their value.
struct AlignmentChange {
    std::optional<HorizontalAlignment> horizontal;
    std::optional<VerticalAlignment> vertical;
    std::optional<bool> wrapText;
    std::optional<bool> shrinkToFit;
    std::optional<int> indent;
    std::optional<int> rotation;
};

// The sides of one cell's border.
enum class BorderSide { Left, Right, Top, Bottom, DiagonalDown, DiagonalUp };

// The lines the engine draws. Lines of other kinds that a workbook already holds are read
// back by their name in the file ("medium", "dashed").
enum class BorderLine { None, Thin, Hairline };
