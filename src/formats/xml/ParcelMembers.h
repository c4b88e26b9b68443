#pragma once

#include <vector>

class mOwner;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;

// The owners, land uses and adjacent parcels an exchange file writes with one parcel of a
// project, in the project's order. The project's only parcel takes them all. Of several
// parcels each takes its own: the owners its documents list, the land uses it holds and
// the adjacent parcels whose line runs along its boundary (two of the line's points or
// more lie on it), so that one parcel's file never tells of another's people or land.
struct ParcelMembers {
    std::vector<mOwner*> owners;
    std::vector<mUgodie*> landUses;
    std::vector<mSmejnik*> adjacentParcels;

    static ParcelMembers of(const mProj& project, const mPolygon& parcel);
};
