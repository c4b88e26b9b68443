#pragma once

#include <QString>
#include <array>

// The KOATUU code of a territory as the quarter editor enters it: four parts of 2, 3, 3
// and 2 characters (region, district, settlement or council, the rest).
namespace KoatuuCode {

using Parts = std::array<QString, 4>;

constexpr std::array<int, 4> kWidths = {2, 3, 3, 2};

// The four parts of a stored code; a part that is blank (or missing in a short code)
// comes back empty, any other as it stands, untrimmed.
Parts split(const QString& code);
// The code of the four parts in order: a blank part gives blanks of its width, any other
// its text as typed, so a short part shortens the code and shifts the later parts.
QString join(const Parts& parts);

}  // namespace KoatuuCode
