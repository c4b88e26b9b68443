#pragma once

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

#include "cad/stateact/ContourTable.h"
#include "geometry/PlanePoint.h"
#include "model/mDocument.h"
#include "model/mSmejnik.h"
#include "support/ProjectFixture.h"

// A current project built for the state act: documents of one parcel and one owner each,
// and adjacent parcels, from their vertices (easting, northing).
class ActProject : public ProjectFixture {
protected:
    std::shared_ptr<mDocument> addDocument(std::initializer_list<PlanePoint> vertices, const QString& owner,
                                           const QString& parcelNumber = QString());
    std::shared_ptr<mSmejnik> addAdjacent(std::initializer_list<PlanePoint> vertices, const QString& name);
};

// Contour tables made by hand: the first `rings` contours closed, the others open lines.
ContourColumn contourOf(std::initializer_list<PlanePoint> vertices);
std::shared_ptr<const ContourTable> tableOf(std::vector<ContourColumn> columns, int rings, double tolerance = 0.01);

// The square from (x, y) to (x + side, y + side), clockwise from its south-west corner.
ContourColumn squareAt(double x, double y, double side = 10.0);
