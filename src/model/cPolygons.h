#pragma once

#include "model/KeyedCollection.h"
#include "model/mPolygon.h"

// The project's parcels, keyed "P_00001" and on. Add links the parcel to the project
// that owns the collection; Remove clears the link and ignores a key that is not there.
class cPolygons : public KeyedCollection<mPolygon, &mPolygon::Pol_ID> {
public:
    cPolygons() : KeyedCollection(QStringLiteral("P_"), OnMissing::Ignore) {}

protected:
    void added(mPolygon& element) override;
    void removed(mPolygon& element) override;
};
