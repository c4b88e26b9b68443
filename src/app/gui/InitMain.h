#pragma once

#include <QStringList>
#include <memory>

class MDIfrmMain;
class QProgressBar;
class QStatusBar;

namespace Init {

// The start procedure: splash, fixed tables, layout file, settings, the main window, the
// base test, the command-line file, the dictionaries. Returns the shown main window; the
// caller runs the event loop. arguments are the program's, its own path first.
std::unique_ptr<MDIfrmMain> Main(const QStringList& arguments);

// Moves the progress bar into the status-bar panel of the given index (0 is the first);
// the panels of a status bar are its children named "Panel1", "Panel2", ...
void PutProgressInStatus(QProgressBar* bar, QStatusBar* status, int panel);

}  // namespace Init
