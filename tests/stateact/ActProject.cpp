/*
 * Builds state-act test data: documents each linked to one parcel and one owner, adjacent parcels,
 * and hand-made contour tables split into easting and northing columns.
 */
#include "ActProject.h"

#include "model/mOwner.h"
#include "model/mPolygon.h"

std::shared_ptr<mDocument> ActProject::addDocument(std::initializer_list<PlanePoint> vertices, const QString& owner,
                                                   const QString& parcelNumber)
{
    // Links run both ways: the parcel and the owner point at the document, and the document lists
    // each by its ID as both key and value.
    auto document = project->colDocuments.Add();
    auto parcel = addParcel(addPoints(vertices));
    parcel->SC_NomUch = parcelNumber;
    parcel->LinkDoc = document->Doc_ID;
    auto person = project->colOwners.Add();
    person->NM_PibVlasn = owner;
    person->LinkDoc = document->Doc_ID;
    document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    document->LinkOwner.Add(person->Vl_ID, person->Vl_ID);
    return document;
}

std::shared_ptr<mSmejnik> ActProject::addAdjacent(std::initializer_list<PlanePoint> vertices, const QString& name)
{
    auto adjacent = project->colSmejnik.Add();
    adjacent->ColMetric = addPoints(vertices);
    adjacent->NM_PibVlasn = name;
    return adjacent;
}

ContourColumn contourOf(std::initializer_list<PlanePoint> vertices)
{
    ContourColumn contour;
    for (const PlanePoint& p : vertices) {
        // Each vertex becomes one entry in the parallel x and y vectors, in the given order, with
        // no closing vertex added.
        contour.x.push_back(p.x);
        contour.y.push_back(p.y);
    }
    return contour;
}

std::shared_ptr<const ContourTable> tableOf(std::vector<ContourColumn> columns, int rings, double tolerance)
{
    auto table = std::make_shared<ContourTable>();
    table->columns = std::move(columns);
    table->ringCount = rings;
    table->tolerance = tolerance;
    return table;
}

ContourColumn squareAt(double x, double y, double side)
{
    return contourOf({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}});
}
