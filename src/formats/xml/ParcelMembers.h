#pragma once

#include <vector>

class mDocument;
class mOwner;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;

// The document, owners, land uses and adjacent parcels an exchange file writes with one
// parcel of a project, in the project's order, so that a parcel's file never tells of
// another's people, documentation or land.
//
// The document is the parcel's own: the one it links to, or else one that lists it; the
// project's first where the parcel is in none. The owners are those its documents list;
// the project's only parcel takes besides them every owner no document lists (one the
// user added and has not linked yet), never one whose every document lists another
// parcel or none (a document whose parcel was deleted lists none). Of several
// parcels each takes the land uses it holds and the adjacent parcels whose line runs
// along its boundary (two of the line's points or more lie on it); the only parcel takes
// every land use and adjacent parcel, there being no other parcel to tell them from.
struct ParcelMembers {
    mDocument* document = nullptr;
    std::vector<mOwner*> owners;
    std::vector<mUgodie*> landUses;
    std::vector<mSmejnik*> adjacentParcels;

    static ParcelMembers of(const mProj& project, const mPolygon& parcel);
};
