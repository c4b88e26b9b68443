#pragma once

#include <QString>

// The extension of a file name, as every module that renames files finds it.
namespace DopFunction {

// Index of the "." that begins the extension of the file name: the last dot after the
// last "/", "\" or ":". -1 when the file name has no dot.
qsizetype ExtensionDot(const QString& name);

// The name with its last three characters made `ending`, as the exchange files' writers
// name the files they write. A name that ends so already, in whatever letter case the user
// typed it, keeps its ending: "ODD.XML" stays, never a second file "ODD.xml" beside it.
QString WithEnding(const QString& name, const QString& ending);

}  // namespace DopFunction
