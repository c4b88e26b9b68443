#pragma once

#include <QString>

// Opens the object of a finding from its key ("P_00003;15;1;Участок"): selects its node
// in the main object tree and, while the attribute panel is shown, shows the object in its
// editor and flashes the field of the error. The key names an object of the findings' own
// project, which is made current first when another is; a finding whose project is no
// longer open, a key of another shape, or one whose object has no node in the tree, opens
// nothing.
namespace FindingOpening {

void open(const QString& msgKey);

}  // namespace FindingOpening
