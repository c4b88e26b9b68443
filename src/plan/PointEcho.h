#pragma once

#include <QString>

class mPoint;

// How the plan's commands repeat a picked point in the hint window: its coordinates in the
// general number form with the user's decimal separator, and its key.
namespace PointEcho {

// On a line of its own: " X=… : Y=… id=…".
QString ownLine(const mPoint& point);
// After the prompt, on its line: " X>…<:Y>… id>…".
QString afterPrompt(const mPoint& point);

}  // namespace PointEcho
