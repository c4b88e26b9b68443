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

// The world file read for an image, by the text after the path's last "." compared exactly
// (lower case): "tif" takes ".tfw" before ".tifw"; "jpg", "png", "bmp" take ".jpw", ".pnw",
// ".bmw". Empty when the extension is another or no such file exists.
QString pathToRead(const QString& imagePath);
// The world file written for an image saved under that path ("a.png" gives "a.pnw"); empty
// for an extension (compared without regard to case) that has none.
QString pathToWrite(const QString& imagePath);

// The lines of a world file, whatever its line ends.
QStringList lines(const QString& text);
// One line as a number, with "." or "," as the decimal separator; nothing for other text.
std::optional<double> number(const QString& line);
// The six values, "." as separator whatever the locale, each line ending CR LF.
QByteArray text(const Values& values);

}  // namespace WorldFile
