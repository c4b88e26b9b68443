#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "geometry/Katalog.h"
#include "geometry/PlanePoint.h"

class mProj;

// The coordinate catalogue of a contour: coordinates, side lengths, direction angles,
// angles at the points in degrees and minutes, perimeter and area.
namespace mdlRaschet {

// Computes the catalogue of the points in contour order; `okrCoord` is the coordinate
// format ("0.00" or "0.000"). Every result starts cleared, so a run that stops early
// never shows another contour's values: it stops at a point without coordinates
// (nullopt) or at one whose rounded coordinates are both 0, keeping the coordinates
// read before it and zeros elsewhere. A last point repeating the first one's rounded
// coordinates is a closing copy: it keeps its coordinates and 0 elsewhere.
Katalog RaschetKatalog(std::span<const std::optional<PlanePoint>> points, const QString& okrCoord);

// The catalogue of a contour of the project (the current one, as the command passes it;
// its keys, left unchanged), with the coordinate format of the project's settings; the
// caller keeps it as the application-wide catalogue. A key without a point ends the run
// there, as does a missing project at once.
Katalog RaschetKatalog(const mProj* project, const QStringList& keys);

// The area step: katPlosad from katX and katY over all katKol points, in hectares.
void PlosadKatalog(Katalog& katalog);

}  // namespace mdlRaschet
