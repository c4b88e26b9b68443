#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"
#include "platform/drawing/CadTextStyle.h"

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

    // The second point buffer of the drawing routines (the first is the CAD references'
    // cadPt1) and the point the CAD's polar-point operation gave last.
    CadPoint cadPt2;
    CadPoint cadPtPolar;

    // --- The template's text fields ---------------------------------------------------
    // Indexed from 0 as the contour lists are: entry k − 1 holds slot, document, row or
    // parcel k. The state act fills them before it rewrites the template's texts.
    //
    // The document indices (from 1, positions in the project's documents) of the current
    // owner's parcels: the current document first, the owner's further ones only when
    // repeats are counted (flagPovtor).
    std::vector<int> ownerDocs;
    // Per document index: its cadastral number ("KOATUU:zone:quarter:parcel", empty when it
    // cannot be made) and the full name of its first owner; the gathering of the state act
    // data goes on past the documents with the adjacent parcels' names.
    std::vector<QString> docKadNom;
    std::vector<QString> docOwnerName;
    // The number of documents of the project being processed.
    int docCount = 0;
    // The adjacency rows: the neighbour text of each row, numbered on across all the owner's
    // parcels; how many were made so far and how many the parcel drawn last made (0: it has
    // no neighbours).
    std::vector<QString> smegRowText;
    int smegRowCount = 0;
    int smegRowsLast = 0;
    // Per parcel of the owner: the number of its last row (smegRowCount after drawing it).
    std::vector<int> smegLastRow;
    // The cadastral number of a single-parcel owner, which the batch state act names the
    // saved drawing after.
    QString kadNomFileName;
    // The text layer and the handwriting style last made current, by the late-bound routine
    // and by its nanoCAD twin.
    CadRef<CadLayer> textLayer;
    CadRef<CadTextStyle> textStyle;
    CadRef<CadLayer> textLayerNano;
    CadRef<CadTextStyle> textStyleNano;
};
