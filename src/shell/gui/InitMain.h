#pragma once

#include <QStringList>
#include <memory>

class MDIfrmMain;

namespace Init {

// The start procedure: splash, fixed tables, layout file, settings, the main window, the
// base test, the command-line file, the dictionaries. Returns the shown main window; the
// caller runs the event loop. arguments are the program's, its own path first.
std::unique_ptr<MDIfrmMain> Main(const QStringList& arguments);

}  // namespace Init
