#pragma once

class mProj;

// The checks each run makes over a project, in the order the findings are listed.
namespace CheckRuns {

// The IN4 field checks: every parcel, owner, document, land use (of every kind) and
// adjacent parcel, each collection in its own order.
void in4(mProj& project);
// The XML checks: the quarter, then every document, owner, parcel, land use (of every
// kind) and adjacent parcel, each collection in its own order.
void xml(mProj& project);

}  // namespace CheckRuns
