#pragma once

#include <memory>

class mProj;

// Matching a project loaded from the base against the open projects: a parcel whose
// centre (the centre of its bounding rectangle) equals, exactly, the centre of a parcel
// of an open project is the same parcel.
namespace mdluchIdentify {

// Runs MatchUchByCenter against every open project in list order until one matches;
// loaded is then null.
void IdentifyUch(std::shared_ptr<mProj>& loaded);

// Every parcel of the open project whose centre equals that of a parcel of the loaded
// project takes that parcel's base record number; on any match the open project is
// marked as from the base and loaded becomes null.
void MatchUchByCenter(std::shared_ptr<mProj>& loaded, mProj& open);

}  // namespace mdluchIdentify
