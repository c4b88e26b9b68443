/*
 * Builds linked project records: each parcel and owner points at its document through LinkDoc, and
 * the document lists their ids in LinkPolygon or LinkOwner. Adjacent parcels get points and a name
 * but no document link.
 */
#include "support/QuarterProject.h"

#include "model/mPolygon.h"

std::shared_ptr<mDocument> QuarterProject::addDocument(std::initializer_list<PlanePoint> vertices, const QString& owner,
                                                       const QString& parcelNumber)
{
    auto document = project->colDocuments.Add();
    // Points are added before the parcel, so its metric lists keys that already exist in the pool.
    auto parcel = addParcel(addPoints(vertices));
    parcel->SC_NomUch = parcelNumber;
    parcel->LinkDoc = document->Doc_ID;
    document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    addOwner(*document, owner);
    return document;
}

std::shared_ptr<mOwner> QuarterProject::addOwner(mDocument& document, const QString& name)
{
    auto owner = project->colOwners.Add();
    owner->NM_PibVlasn = name;
    owner->LinkDoc = document.Doc_ID;
    document.LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    return owner;
}

std::shared_ptr<mSmejnik> QuarterProject::addAdjacent(std::initializer_list<PlanePoint> vertices, const QString& name)
{
    auto adjacent = project->colSmejnik.Add();
    adjacent->ColMetric = addPoints(vertices);
    adjacent->NM_PibVlasn = name;
    return adjacent;
}
