#pragma once

#include <vector>

#include "platform/ui/ProgressReport.h"

// The whole-project export into the layers of the attached CAD, and the vertex arrays that
// turn a contour into a polyline.
namespace mdlAcad {

// Runs AcadExportProj with the hourglass and the wait window, which shows how far it got.
// A refusal of the CAD outside the objects (a layer it will not make current, a drawing
// closed meanwhile) is told to the user, the wait window gone, instead of ending the program.
void AcadExport();
// Makes the six export layers in the drawing of acadDoc and draws every open project into
// them, by its place in the list of open projects (the current project stays as it was),
// then shows the whole drawing. Each object is drawn by its ExportAcad, which swallows its
// own failures. The progress is told over the land uses, parcels and adjacent parcels.
void AcadExportProj(const ProgressReport& progress = {});

// One flat array of x, y, 0 triples from the eastings and northings of a contour (the first
// point of x and y is vertex 1). The closed array repeats the first vertex at its end; the
// open one does not. No points give no entries; x and y beyond the shorter are not read.
std::vector<double> KoorToArrayClosed(const std::vector<double>& x, const std::vector<double>& y);
std::vector<double> KoorToArrayOpen(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace mdlAcad
