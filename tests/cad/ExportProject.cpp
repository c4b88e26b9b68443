/*
 * Builds small projects in code for export tests. newProject makes an mProj, lists it in
 * app().colProjs and makes it current, so square, which reads app().curProj, works only after it.
 * Points go into the project's pool and are referred to by their keys. Parcels, land uses, inner
 * contours and adjacent lines hold lists of those keys. A document and a parcel, or a parcel and a
 * land use, are linked on both sides.
 */
#include "ExportProject.h"

#include "app/AppState.h"
#include "app/cProjs.h"

// shared_from_this needs the project to be owned by a shared_ptr, as newProject's make_shared
// ensures. The cast turns the result back into mProj.
std::shared_ptr<mProj> ExportProject::shared(mProj& project)
{
    return std::static_pointer_cast<mProj>(project.shared_from_this());
}

mProj& ExportProject::newProject(const QString& koatuu, const QString& zone, const QString& quarter)
{
    auto project = std::make_shared<mProj>(&app());
    project->DS_KodKOATU = koatuu;
    project->SD_ZonaCadastr = zone;
    project->BC_KvartalCadastr = quarter;
    app().colProjs->Add(project);
    app().curProj = project;
    return *project;
}

QString ExportProject::point(mProj& project, double x, double y)
{
    return project.colPoints.Add(x, y)->p_Id;
}

QStringList ExportProject::square(double x, double y, double side)
{
    mProj& project = *app().curProj;
    // square(0, 0, 10) gives the keys of (0, 0), (10, 0), (10, 10), (0, 10), in that order.
    return {point(project, x, y), point(project, x + side, y), point(project, x + side, y + side),
            point(project, x, y + side)};
}

mDocument& ExportProject::addDocument(mProj& project, const QString& td, const QString& pz)
{
    auto document = project.colDocuments.Add();
    // "a,b" becomes two entries; an empty string becomes one empty entry.
    document->setTD_L(td.split(u','));
    document->setPZ_L(pz.split(u','));
    return *document;
}

void ExportProject::addOwner(mProj& project, mDocument& document, const QString& name)
{
    auto owner = project.colOwners.Add();
    owner->setNM_L({name});
    // The owner's Vl_ID is used both as key and as value of the link.
    document.LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
}

mPolygon& ExportProject::addParcel(mProj& project, const QString& number, const QStringList& contour,
                                   mDocument* document)
{
    auto parcel = project.colPolygons.Add();
    parcel->setSC_L({number});
    parcel->ColMetric = contour;
    // Without a document the parcel keeps no LinkDoc, and no document lists it.
    if (document) {
        parcel->LinkDoc = document->Doc_ID;
        document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    }
    return *parcel;
}

mUgodie& ExportProject::addLandUse(mProj& project, mPolygon& parcel, const QString& kind, const QStringList& contour)
{
    // Builds the land use through the unlinked overload, then links parcel and land use both ways.
    mUgodie& landUse = addLandUse(project, kind, contour);
    landUse.LinkPol = parcel.Pol_ID;
    parcel.ColUgodie.Add(landUse.Ug_ID, landUse.Ug_ID);
    return landUse;
}

mUgodie& ExportProject::addLandUse(mProj& project, const QString& kind, const QStringList& contour)
{
    auto landUse = project.colUgodies.Add();
    landUse->StrOpis = kind;
    landUse->ColMetric = contour;
    return *landUse;
}

void ExportProject::addAdjacent(mProj& project, const QString& name, const QStringList& line)
{
    auto adjacent = project.colSmejnik.Add();
    adjacent->setNM_L({name});
    adjacent->ColMetric = line;
}
