#pragma once

#include <QString>

// The extension of a file name, as every module that renames files finds it.
namespace DopFunction {

// Index of the "." that begins the extension of the file name: the last dot after the
// last "/", "\" or ":". -1 when the file name has no dot.
qsizetype ExtensionDot(const QString& name);

}  // namespace DopFunction
