#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The world file beside a georeferenced image (the ESRI layout): six numbers, one a line,
// in the order pixel size X, rotation of the rows, rotation of the columns, pixel size Y,
// X and Y of the upper-left pixel.
namespace WorldFile {

using Values = std::array<double, 6>;

// The world-file names looked for beside an image, in order: the program's own (".tfw" then
// ".tifw" for "tif", ".jpw", ".pnw", ".bmw"), then the usual ones other programs write: the
// extension's first and last letters and "w" (".tfw", ".jgw", ".pgw", ".bpw"), the extension
// and "w", and ".wld". The extension is compared without regard to case and "tiff" and
// "jpeg" count as "tif" and "jpg"; the names carry the case of the image's extension. Empty
// for an extension that is no raster image.
QStringList namesToRead(const QString& imagePath);
// The first of those names that lies beside the image, its letters' case aside (a name in
// the exact case wins); empty when none does.
QString pathToRead(const QString& imagePath);
// The world file written for an image saved under that path ("a.png" gives "a.pnw"); empty
// for an extension (compared without regard to case) that has none.
QString pathToWrite(const QString& imagePath);

// The lines of a world file, whatever its line ends; line ends after the last line give no
// further, empty lines.
QStringList lines(const QString& text);
// One line as a number, with "." or "," as the decimal separator; nothing for other text.
std::optional<double> number(const QString& line);
// The six values, "." as separator whatever the locale, each line ending CR LF.
QByteArray text(const Values& values);

}  // namespace WorldFile
