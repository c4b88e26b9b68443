#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "cad/stateact/ContourTable.h"
#include "cad/stateact/clsAdjacency.h"

class mDocument;
class mOwner;
class mPolygon;
class mSmejnik;

namespace mdlGAkt {

// The state act's module state (app().gakt()): what the gathering of a project leaves for
// the act, the act's document and the results of the adjacency determination. Nothing of
// it is saved. The owner names, the cadastral numbers, the parcel's boundary and the
// adjacency rows are the sheet toolkit's, in app().sheet (docOwnerName, docKadNom,
// koorX/koorY/koorCount, smegRowText, smegRowsLast).
//
// Lists are indexed from 0: the entry of position p (from 1) is entry p − 1. The values
// they hold (columns, vertex indexes, positions) count from 1, as the act numbers them.
struct State {
    // --- Gathered: the documents 1 to gaDocCount, then the adjacent parcels -------------
    int gaDocCount = 0;
    int gaSmejCount = 0;
    // Per document its first parcel's number; "sm" and n for the n-th adjacent parcel.
    std::vector<QString> gaNomUch;
    // Per document its first parcel's area, hectares (the full gathering only).
    std::vector<double> gaPlosad;
    // The contours, shared with the calculator, which keeps its index while it is the same.
    std::shared_ptr<const ContourTable> gaKontur;
    // The project's last document, its first parcel and owner, and the last adjacent
    // parcel, as the full gathering leaves them; empty after any other.
    std::weak_ptr<mDocument> gaDocument;
    std::weak_ptr<mPolygon> gaPolygon;
    std::weak_ptr<mOwner> gaOwner;
    std::weak_ptr<mSmejnik> gaSmejnik;

    // --- The act --------------------------------------------------------------------------
    // The act's document: its position in the project's documents, which is its column.
    int gaCurDoc = 0;
    // The letter the next parcel's boundary lettering starts at: the lettering runs on
    // through the act's parcels. Empty (or no letter of the alphabet) starts at "А".
    QString gaLetter;
    // The documents (positions from 1) the act is made for: the act's document, or none when
    // repeats are counted and its owner has an earlier document.
    std::vector<int> gaDocList;
    // The owner whose two surname forms the act has already asked the user to check; empty
    // when it has asked of none. The owner check and the sheet's name fields ask once.
    QString gaDeclensionAskedOf;

    // --- The adjacency determination -------------------------------------------------------
    // The calculator, one for the program's run.
    clsAdjacency adjacency;
    // The column the determination ran for.
    int smegSubject = 0;
    // Every stretch: its start and outer point.
    std::vector<clsAdjacency::Stretch> smegTable;
    // Per stretch with a neighbour, ascending by its start: the neighbour's column and the
    // index (in koorX/koorY) of its start.
    std::vector<int> smegNeighbour;
    std::vector<int> smegOrder;
    // Entry i: the position (from 1) the i-th smallest start had before sorting.
    std::vector<int> smegPerm;
    // The stretches' starts and outer points in boundary order, one entry per vertex that
    // starts a stretch.
    std::vector<double> smegPntX;
    std::vector<double> smegPntY;
    std::vector<double> smegDirX;
    std::vector<double> smegDirY;
};

}  // namespace mdlGAkt
