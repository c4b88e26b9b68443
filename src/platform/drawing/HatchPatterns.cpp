#include "platform/drawing/HatchPatterns.h"

namespace HatchPatterns {

std::optional<std::vector<HatchPatternLine>> predefined(const QString& name)
{
    if (name.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0) return std::vector<HatchPatternLine>{};
    // Iron, brick and stone masonry: lines at 45 degrees, 3.175 mm apart.
    if (name.compare(QLatin1String("ANSI31"), Qt::CaseInsensitive) == 0)
        return std::vector<HatchPatternLine>{{45.0, 0.0, 0.0, 0.0, 3.175, {}}};
    return std::nullopt;
}

}  // namespace HatchPatterns
