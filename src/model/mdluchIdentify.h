#pragma once

#include <memory>

class mProj;

// Matching a project loaded from the base against the open projects: a parcel whose
// centre (the centre of its bounding rectangle) equals, exactly, the centre of a parcel
// of an open project is the same parcel.
namespace mdluchIdentify {

// Every parcel of the open project whose centre equals that of a parcel of the loaded
// project takes that parcel's base record number; on any match the open project is
// marked as from the base and loaded becomes null.
void MatchUchByCenter(std::shared_ptr<mProj>& loaded, mProj& open);

// Runs MatchUchByCenter against every open project (the list of open projects, or any
// range of shared project pointers) in order until one matches; loaded is then null.
template <class OpenProjects>
void IdentifyUch(std::shared_ptr<mProj>& loaded, const OpenProjects& openProjects)
{
    for (const auto& open : openProjects) {
        if (!loaded) return;
        MatchUchByCenter(loaded, *open);
    }
}

}  // namespace mdluchIdentify
