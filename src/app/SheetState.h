#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

// What the state act shares with the sheet toolkit while it draws one parcel plan into a
// sheet template: the contour lists it fills before each call, the plan's scale, extents and
// placement, and the failure flag of the drawing steps. Nothing of it is saved.
//
// The contour lists are indexed from 0 here: vertex k of a contour (the number the sheet
// writes, 1 to koorCount) is entry k − 1. Coordinates are world metres, x the easting and
// y the northing; sheet values are drawing units (millimetres of the printed sheet).
struct SheetState {
    // The contour to be drawn; its first koorCount entries are its vertices, taken as open
    // (the routines add the closing side). The area labels and the hatch read every entry.
    std::vector<double> koorX;
    std::vector<double> koorY;
    int koorCount = 0;
    // The length in metres of side k (vertex k to the next, the last back to the first),
    // written by the side labels.
    std::vector<double> koorLen;
    // The parcel contour, kept while its land uses and restrictions are drawn: the
    // reference of the vertex and side tests.
    std::vector<double> koorUchX;
    std::vector<double> koorUchY;
    // The land use or restriction being drawn, each coordinate rounded to okrCoord; the
    // vertex numbers given to the vertex and side tests count in these.
    std::vector<double> koorUgX;
    std::vector<double> koorUgY;
    // The layer the land-use and restriction sides go on ("Контур угодий", "Контур
    // ограничений"), set by the state act.
    CadRef<CadLayer> layerUgKontur;
    // True while the state acts of all open projects are made in one run: nothing is asked.
    bool flagAllGAkt = false;

    // Metres of ground per drawing unit (0.5 is 1:500); 0 until the first plan, then kept
    // from one plan to the next.
    double planScale = 0.0;
    // The extents of the plan contour, metres.
    double planMinX = 0.0;
    double planMinY = 0.0;
    double planMaxX = 0.0;
    double planMaxY = 0.0;
    // The world centre of the plan divided by the scale; set by the parcel contour.
    double sheetOffsetX = 0.0;
    double sheetOffsetY = 0.0;
    // Where the plan's centre goes on the sheet and the side of its square field.
    double sheetCentreX = 0.0;
    double sheetCentreY = 0.0;
    double sheetField = 0.0;
    // The standard scales, single precision as the scale prompt shows them.
    std::array<float, 27> scaleList{};
    // The letters of the adjacency boundary points.
    std::array<QString, 30> smegAlphabet;
    // A drawing step failed and told the user; the state act stops its plan.
    bool flagCadError = false;

    // --- The state act's data the sheet texts read -----------------------------------------
    // Per gathered contour (the documents, then the adjacent parcels; position p is entry
    // p − 1): the document's first owner's full name, or the adjacent parcel's name.
    std::vector<QString> docOwnerName;
    // Per document its cadastral number, KOATUU code, zone, quarter and the parcel's own
    // number joined by ":", or "" when the project or the parcel number does not give one.
    std::vector<QString> docKadNom;
    // The adjacency description: the neighbour text of each row (row k is entry k − 1),
    // and the number of rows of the parcel whose adjacency was determined last (0 after a
    // failure).
    std::vector<QString> smegRowText;
    int smegRowsLast = 0;

    // The second point buffer of the drawing routines (the first is the CAD references'
    // cadPt1) and the point the CAD's polar-point operation gave last.
    CadPoint cadPt2;
    CadPoint cadPtPolar;
};
