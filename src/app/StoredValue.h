#pragma once

#include <QString>
#include <cmath>
#include <limits>

// Conversions of the texts kept in the settings store and the window-layout file.
// Numbers are written with "." and read with "." or ","; Booleans are "True" and "False",
// and a number reads as a Boolean too (0 false, anything else true).
namespace StoredValue {

bool toNumber(const QString& text, double& value);
bool toBool(const QString& text, bool& value);

// Rounds halves to the even neighbour; false when the value does not fit the type.
template <typename Int>
bool toInteger(const QString& text, Int& value)
{
    double number = 0;
    if (!toNumber(text, number)) return false;
    number = std::nearbyint(number);
    if (number < double(std::numeric_limits<Int>::min()) || number > double(std::numeric_limits<Int>::max()))
        return false;
    value = static_cast<Int>(number);
    return true;
}

inline QString fromBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace StoredValue
