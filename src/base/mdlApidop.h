#pragma once

#include <QString>

// The folder dialog of the bulk loading.
namespace mdlApidop {

// The folder chosen in the folder browser titled with the prompt; the default when none
// was chosen.
QString BrowseFolderEx(const QString& prompt, const QString& defaultFolder);

}  // namespace mdlApidop
