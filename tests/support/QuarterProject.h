#pragma once

#include <QString>
#include <initializer_list>
#include <memory>

#include "geometry/PlanePoint.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mSmejnik.h"
#include "support/ProjectFixture.h"

// A current project built document by document: each document with its parcel of the
// given vertices (easting, northing) and its owner, and adjacent parcels beside them.
class QuarterProject : public ProjectFixture {
protected:
    // A document with one parcel of these vertices and one owner of that name.
    std::shared_ptr<mDocument> addDocument(std::initializer_list<PlanePoint> vertices, const QString& owner,
                                           const QString& parcelNumber = QString());
    // A further owner of the document.
    std::shared_ptr<mOwner> addOwner(mDocument& document, const QString& name);
    std::shared_ptr<mSmejnik> addAdjacent(std::initializer_list<PlanePoint> vertices, const QString& name);
};
