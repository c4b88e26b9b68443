#pragma once

#include <QString>
#include <vector>

#include "cad/SheetCad.h"
#include "cad/stateact/PlanBoundary.h"
#include "platform/drawing/CadPoint.h"

// The ticks and capital letters where the boundary passes from one neighbour to the next,
// and the neighbour text of each adjacency description row. Ticks and letters go on the
// layer "Смежества" in the style "Печатный" (both made current first); sizes are the
// settings HeightSmeg, RadiusA and Dotr. Failures are PlanStepFailure, named for the plan
// with per-step messages.
namespace mdlGAkt {

// How the lettering reaches the CAD and turns its ticks.
struct LetteringCad {
    SheetCad::Form form = SheetCad::Form::LateBound;
    // A tick's direction by the geometry class's vertex angle, not the CAD's angle from the
    // x axis (the typed path, and the late-bound one on nanoCAD).
    bool byVertexAngle = false;
};

// From the calculator's stretches along the drawn boundary (koorX/koorY): one tick per
// stretch from its start toward its outer point, one letter per start point that differs
// from the one before, from gaLetter on and wrapping after "Я"; one row per start vertex,
// appended after the smegRowCount rows of the act's earlier parcels. A boundary with one
// stretch is lettered by hand (PickSmegStart, the typed form PickSmegStartNano) and counts
// one letter. Leaves smegRowsLast (this parcel's rows), smegRowCount and gaLetter for the
// next parcel.
void LetterByCalculator(const std::vector<PlanStretch>& stretches, const LetteringCad& cad);
// From the project's stored adjacent parcels, for a project of one document: each line's
// first side gets a tick and a letter (the one its first point's description names, else
// the next from "А"), its last side a tick; row n holds the name of the parcel lettered n.
// The row list (smegRowsLast, smegRowCount) reaches the highest letter used, so a letter
// beyond the number of parcels still gets its row. gaLetter is left as it is.
void LetterByStoredParcels(const LetteringCad& cad);

// The tick at the vertex in the direction (radians): from RadiusA to RadiusA + Dotr away,
// kept in the form's entity reference. Returns its start.
CadPoint DrawTick(SheetCad::Form form, const CadPoint& vertex, double angle);
// The letter (height HeightSmeg) beyond the end of a tick of length Dotr from the base.
void AddLetter(SheetCad::Form form, const QString& text, double angle, const CadPoint& base);
// The position (1 to 30) of the letter after the one at `index`: after "Я" comes "А".
int NextLetter(int index);
// World metres to a sheet point at the plan's scale, z 0.
CadPoint SheetPoint(double x, double y);

}  // namespace mdlGAkt
