#pragma once

#include <QString>
#include <array>

// The height systems of the exchange files: the quarter's IN4 code (HS) and the element
// under "HeightSystem" of the XML file name the same system, as the published IN4 codes
// number them: "0" Baltic 1977, "1" Baltic, "2" another one. The height-system dictionary
// titles these codes.
namespace HeightSystem {

struct System {
    const char* code;
    const char* element;
};
inline constexpr std::array<System, 3> kSystems{{{"0", "Baltic77"}, {"1", "Baltic"}, {"2", "Other"}}};

// The element of the code; "Baltic77" for a code no system has (none chosen yet).
QString elementOf(const QString& code);

// Whether a system has the code.
bool isKnown(const QString& code);

}  // namespace HeightSystem
