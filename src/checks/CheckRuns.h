#pragma once

#include "platform/ui/ProgressReport.h"

class mProj;

// The checks each run makes over a project, in the order the findings are listed. A run
// tells its progress over all the objects it checks every few hundred objects.
namespace CheckRuns {

// The IN4 field checks: every parcel, owner, document, land use (of every kind) and
// adjacent parcel, each collection in its own order.
void in4(mProj& project, const ProgressReport& progress = {});
// The XML checks: the quarter, then every document, owner, parcel, land use (of every
// kind) and adjacent parcel, each collection in its own order.
void xml(mProj& project, const ProgressReport& progress = {});

}  // namespace CheckRuns
