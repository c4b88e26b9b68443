#pragma once

#include <QString>

// Whether a text received from the network base can be an IN4 file. The IN4 loader reads
// anything, and a text with no section in it (an empty one, or binary bytes) would become
// an empty project.
namespace NetIn4Text {

// True when the text holds no control characters but tabs and line ends (nothing binary)
// and one of its lines opens a section the loader reads (BL, SR, CL, NB).
bool isIn4(const QString& text);

}  // namespace NetIn4Text
