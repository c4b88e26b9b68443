#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ProjectConsistency.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "support/ModelFixture.h"
#include "tree/TreeSelection.h"

// A current project made in code:
//   D_00001: owner O_00001 "Іванов", parcel P_00001 "1" (land uses U_00001, U_00002)
//   D_00002: owners O_00002 "Петров", O_00003 "Петрова", parcel P_00002 "2" (land use U_00003)
//   no document: parcel P_00003 (catalogue name "cat"), owner O_00004 "Сам"
//   adjacent parcels S_00001 "Сусід 1", S_00002 "Сусід 2"
// P_00001 is the square of 100 m from (0, 0).
class EditFixture : public ModelFixture {
protected:
    void SetUp() override;
    // A fresh application and project again, for the next case of a table.
    void restart()
    {
        TearDown();
        prompts.clear();
        SetUp();
    }

    std::shared_ptr<mPolygon> addParcel(const QString& number, const std::shared_ptr<mDocument>& document);
    std::shared_ptr<mOwner> addOwner(const QString& name, const std::shared_ptr<mDocument>& document);
    std::shared_ptr<mUgodie> addLandUse(const std::shared_ptr<mPolygon>& parcel, const QString& number);

    mDocument& document(const QString& key) const { return *project->colDocuments.Item(key); }
    mPolygon& parcel(const QString& key) const { return *project->colPolygons.Item(key); }
    mOwner& owner(const QString& key) const { return *project->colOwners.Item(key); }
    mUgodie& landUse(const QString& key) const { return *project->colUgodies.Item(key); }

    static QStringList keys(const KeyedList<QString>& list) { return QStringList(list.keys().begin(), list.keys().end()); }
    QStringList documentKeys() const { return keysOf(project->colDocuments, &mDocument::Doc_ID); }
    QStringList parcelKeys() const { return keysOf(project->colPolygons, &mPolygon::Pol_ID); }
    QStringList ownerKeys() const { return keysOf(project->colOwners, &mOwner::Vl_ID); }
    QStringList landUseKeys() const { return keysOf(project->colUgodies, &mUgodie::Ug_ID); }
    QStringList adjacentKeys() const { return keysOf(project->colSmejnik, &mSmejnik::Smj_ID); }

    // The object tree by documents, one "key|text|image|parent" line per node.
    QString treeDump() const;
    // The tree's selected node is key, with its parent as the tree built it.
    static TreeSelection selected(const QString& key, const QString& parentKey) { return {key, parentKey, {}}; }
};
