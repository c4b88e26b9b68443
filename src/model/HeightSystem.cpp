/*
 * Linear searches over kSystems by code. elementOf falls back to the first system's element for a
 * code that matches none.
 */
#include "model/HeightSystem.h"

namespace HeightSystem {

QString elementOf(const QString& code)
{
    for (const System& system : kSystems)
        if (code == QLatin1String(system.code)) return QLatin1String(system.element);
    return QLatin1String(kSystems.front().element);
}

bool isKnown(const QString& code)
{
    for (const System& system : kSystems)
        if (code == QLatin1String(system.code)) return true;
    return false;
}

}  // namespace HeightSystem
