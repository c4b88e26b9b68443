#pragma once

#include <QLocale>
#include <QString>
#include <memory>

#include "app/AppState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "office/RegCardState.h"
#include "support/ModelFixture.h"

// A current project with one parcel chosen for the card, the user's locale pinned to one
// with "," as its decimal separator.
class CardFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        parcel = project->colPolygons.Add();
        regCard().cardPolygon = parcel;
    }
    void TearDown() override
    {
        QLocale::setDefault(m_savedLocale);
        ModelFixture::TearDown();
    }

    // A land use of the parcel with the form 6-zem code and the area in hectares.
    std::shared_ptr<mUgodie> addLandUse(const QString& code, double area = 0.0)
    {
        auto landUse = project->colUgodies.Add();
        landUse->CN_KodUgF6Zem = code;
        landUse->AL_PlosadUg = area;
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        return landUse;
    }

    // A key in the parcel's list that no land use of the project has.
    void addMissingLandUseKey() { parcel->ColUgodie.Add(QStringLiteral("U_missing"), QStringLiteral("U_missing")); }

    std::shared_ptr<mPolygon> parcel;

private:
    QLocale m_savedLocale;
};
