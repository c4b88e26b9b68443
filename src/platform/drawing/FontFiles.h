#pragma once

#include <QString>
#include <optional>

#include "platform/drawing/TextMeasurer.h"

// The font files that a CAD on Windows names for the common TrueType families, both ways:
// a style set by typeface gets the file name other CADs look for, and a style that names only
// a file is measured with the family that file holds.
namespace FontFiles {

// "arial.ttf" for Arial, "timesbi.ttf" for bold italic Times New Roman; a family not in the
// table gets its name followed by ".ttf".
QString fileOfTypeface(const QString& typeface, bool bold, bool italic);
// The family, weight and slant of a known file name (any folder, any case); nothing else.
std::optional<FontSpec> typefaceOfFile(const QString& fontFile);

}  // namespace FontFiles
