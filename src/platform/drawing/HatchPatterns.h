#pragma once

#include <QString>
#include <optional>
#include <vector>

// A line family of a hatch pattern as the pattern file states it, in millimetres: its angle
// in degrees, a point it passes through, the offset to the next line of the family measured
// along and across the line, and its dashes (none: a continuous line).
struct HatchPatternLine {
    double angle = 0.0;
    double baseX = 0.0;
    double baseY = 0.0;
    double shift = 0.0;
    double spacing = 0.0;
    std::vector<double> dashes;
};

// The predefined patterns the engine knows, from the metric pattern file: SOLID (no lines)
// and ANSI31. Names are compared without regard to case; nothing for another name.
namespace HatchPatterns {

std::optional<std::vector<HatchPatternLine>> predefined(const QString& name);

}  // namespace HatchPatterns
