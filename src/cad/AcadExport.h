#pragma once

#include <vector>

// The whole-project export into the layers of the attached CAD, and the vertex arrays that
// turn a contour into a polyline.
namespace mdlAcad {

// Runs AcadExportProj. A refusal of the CAD outside the objects (a layer it will not make
// current, a drawing closed meanwhile) is told to the user instead of ending the program.
void AcadExport();
// Makes the six export layers in the drawing of acadDoc and draws every open project into
// them, by its place in the list of open projects (the current project stays as it was),
// then shows the whole drawing. Each object is drawn by its ExportAcad, which swallows its
// own failures.
void AcadExportProj();

// One flat array of x, y, 0 triples from the eastings and northings of a contour (the first
// point of x and y is vertex 1). The closed array repeats the first vertex at its end; the
// open one does not. No points give no entries; x and y beyond the shorter are not read.
std::vector<double> KoorToArrayClosed(const std::vector<double>& x, const std::vector<double>& y);
std::vector<double> KoorToArrayOpen(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace mdlAcad
