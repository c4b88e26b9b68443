#pragma once

class QProgressBar;
class QStatusBar;

namespace Init {

// Moves the progress bar into the status-bar panel of the given index (0 is the first);
// the panels of a status bar are its children named "Panel1", "Panel2", ...
void PutProgressInStatus(QProgressBar* bar, QStatusBar* status, int panel);

}  // namespace Init
