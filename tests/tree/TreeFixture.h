/*
 * Test base that fills ModelFixture's current project in code and links objects both ways: each
 * child stores its parent's key, and the parent's link collection gets the child's key as both key
 * and value. Objects come from the project collections' Add(), whose keys the links use straight
 * away. dumpOf switches the application's arrangement mode and refreshes the controller before
 * dumping, so each dump reflects that mode.
 */
#pragma once

#include <QString>
#include <memory>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "support/ModelFixture.h"
#include "tree/mTreManipulate.h"

// A current project filled in code, and the application's tree controller.
class TreeFixture : public ModelFixture {
protected:
    std::shared_ptr<mDocument> addDocument()
    {
        return project->colDocuments.Add();
    }

    std::shared_ptr<mOwner> addOwner(const QString& name, const std::shared_ptr<mDocument>& document = nullptr)
    {
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = name;
        // Without a document the owner stays unlinked, as the copy tests need.
        if (document) {
            owner->LinkDoc = document->Doc_ID;
            document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        }
        return owner;
    }

    std::shared_ptr<mPolygon> addParcel(const QString& number, const std::shared_ptr<mDocument>& document = nullptr)
    {
        auto parcel = project->colPolygons.Add();
        parcel->SC_NomUch = number;
        if (document) {
            parcel->LinkDoc = document->Doc_ID;
            document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
        }
        return parcel;
    }

    std::shared_ptr<mUgodie> addLandUse(const std::shared_ptr<mPolygon>& parcel, const QString& kind, const QString& number,
                                        const QString& code)
    {
        auto landUse = project->colUgodies.Add();
        landUse->StrOpis = kind;
        landUse->LC_NomBudKv = number;
        landUse->CN_KodUgF6Zem = code;
        // The parcel must not be null; it is dereferenced without a check.
        landUse->LinkPol = parcel->Pol_ID;
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        return landUse;
    }

    std::shared_ptr<mSmejnik> addAdjacent(const QString& name)
    {
        auto adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = name;
        return adjacent;
    }

    // The tree of an arrangement, one "key|text|image|parent" line per node, depth first.
    QString dumpOf(qint16 mode)
    {
        // The mode must be set before Refresh, which builds the nodes for the current treeMode.
        app().treeMode = mode;
        tree().Refresh();
        return tree().nodes().dump();
    }

    static mTreManipulate& tree() { return treMan(); }
};
