#pragma once

#include <memory>

class mDocument;
class mOwner;
class mPolygon;
class mProj;

// The objects one record of a shapefile's dBase table becomes in a project: a parcel, an
// owner and a document, made in that order under keys their collections give. The parcel
// is shown and filled as the caller says; parcel and owner are linked to the document,
// which lists them.
struct ShpRecord {
    mProj* project = nullptr;
    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mOwner> owner;
    std::shared_ptr<mDocument> document;

    // project must be the current one: its collections link what they add to it.
    static ShpRecord add(mProj& project, bool fillPolygons);
};
