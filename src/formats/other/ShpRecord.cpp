/*
 * Adds a parcel, an owner and a document to the project's collections and links them: parcel and
 * owner carry the document's ID, and the document lists each by its own ID as both key and value.
 */
#include "formats/other/ShpRecord.h"

#include "model/mProj.h"

ShpRecord ShpRecord::add(mProj& project, bool fillPolygons)
{
    ShpRecord record{&project, project.colPolygons.Add(), project.colOwners.Add(), project.colDocuments.Add()};
    mPolygon& parcel = *record.parcel;
    mOwner& owner = *record.owner;
    mDocument& document = *record.document;
    parcel.mVisible = true;
    parcel.Linked = true;
    parcel.mFilling = fillPolygons;
    owner.Linked = true;
    owner.LinkDoc = document.Doc_ID;
    parcel.LinkDoc = document.Doc_ID;
    document.LinkPolygon.Add(parcel.Pol_ID, parcel.Pol_ID);
    document.LinkOwner.Add(owner.Vl_ID, owner.Vl_ID);
    return record;
}
