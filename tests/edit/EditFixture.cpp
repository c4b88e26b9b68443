/*
 * Builds the project every edit test starts from: two documents with their owners, parcels and
 * land uses, a parcel and an owner with no document, two adjacent parcels, and a square contour on
 * the first parcel. The add helpers create an object in its project collection and then set both
 * sides of each link: the object's LinkDoc or LinkPol and its Linked flag, and the key in the
 * container's link list. A null document leaves the object unlinked. The project stays consistent
 * as the tests expect.
 */
#include "EditFixture.h"

#include "tree/mTreManipulate.h"

void EditFixture::SetUp()
{
    ModelFixture::SetUp();
    // Documents are made first, and each later object in creation order, so the keys come out as
    // the layout in the header names them.
    const auto first = project->colDocuments.Add();
    const auto second = project->colDocuments.Add();
    addOwner(QStringLiteral("Іванов"), first);
    const auto one = addParcel(QStringLiteral("1"), first);
    addLandUse(one, QStringLiteral("1"));
    addLandUse(one, QStringLiteral("2"));
    addOwner(QStringLiteral("Петров"), second);
    addOwner(QStringLiteral("Петрова"), second);
    addLandUse(addParcel(QStringLiteral("2"), second), QStringLiteral("1"));
    // No number and no document; the tree shows the FileName "cat" as this parcel's text.
    addParcel(QString(), nullptr)->FileName = QStringLiteral("cat");
    addOwner(QStringLiteral("Сам"), nullptr);
    project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("Сусід 1");
    project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("Сусід 2");
    // The four corners of a 100 by 100 square, in order, each added as a project point whose id is
    // appended to parcel one's contour.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        one->ColMetric << project->colPoints.Add(x, y)->p_Id;
    // Mode 0 is the by-documents tree whose lines treeDump returns.
    app().treeMode = 0;
}

std::shared_ptr<mPolygon> EditFixture::addParcel(const QString& number, const std::shared_ptr<mDocument>& document)
{
    auto parcel = project->colPolygons.Add();
    parcel->SC_NomUch = number;
    if (document) {
        parcel->LinkDoc = document->Doc_ID;
        parcel->Linked = true;
        // The link list holds the key as both its key and its value.
        document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    }
    return parcel;
}

std::shared_ptr<mOwner> EditFixture::addOwner(const QString& name, const std::shared_ptr<mDocument>& document)
{
    auto owner = project->colOwners.Add();
    owner->NM_PibVlasn = name;
    if (document) {
        owner->LinkDoc = document->Doc_ID;
        owner->Linked = true;
        document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    }
    return owner;
}

std::shared_ptr<mUgodie> EditFixture::addLandUse(const std::shared_ptr<mPolygon>& parcel, const QString& number)
{
    auto landUse = project->colUgodies.Add();
    landUse->StrOpis = mUgodie::kLandUse;
    landUse->LC_NomBudKv = number;
    landUse->CN_KodUgF6Zem = QStringLiteral("16.00");
    landUse->LinkPol = parcel->Pol_ID;
    landUse->Linked = true;
    parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    return landUse;
}

QString EditFixture::treeDump() const
{
    // Refresh first, so the dump shows edits made since the tree was last built.
    treMan().Refresh();
    return treMan().nodes().dump();
}
