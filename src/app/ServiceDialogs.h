#pragma once

#include <QString>

namespace mdlApiFunction {

// The folder chosen in the folder browser, titled with the prompt; empty when cancelled.
QString BrowseFolder(const QString& prompt);

}  // namespace mdlApiFunction
