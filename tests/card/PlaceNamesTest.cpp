#include <QLineEdit>
#include <gtest/gtest.h>

#include "editors/PanelFixture.h"
#include "editors/SemXml.h"
#include "model/mOwner.h"
#include "model/mUgodie.h"
#include "office/ExcelFixture.h"
#include "office/CardOwnerText.h"
#include "office/ExcelLayout.h"
#include "platform/xml/XmlOps.h"

namespace {

// A region and a district as the user chooses or types them, or an Excel table gives them,
// and as every text the program composes from them names them: the kind's word once, only
// for an oblast and a district, never for Kyiv, Sevastopol, Crimea or a city.
struct PlaceNames {
    const char* region;
    const char* district;
    const char* regionWritten;
    const char* regionOnTheCard;  // the card abbreviates the region's word; a city the district names goes
    const char* districtWritten;
};

const PlaceNames kPlaceNames[] = {
    {"Сумська", "Роменський", "Сумська область", "Сумська обл.", "Роменський район"},
    {"Сумська обл.", "Роменський р-н", "Сумська обл.", "Сумська обл.", "Роменський р-н"},
    {"Сумська область", "Роменський район", "Сумська область", "Сумська обл.", "Роменський район"},
    {"Сумська область.", "Роменський р–н", "Сумська область.", "Сумська обл.", "Роменський р–н"},
    {"Сумська обл", "Роменський р.", "Сумська обл", "Сумська обл.", "Роменський р."},
    {"м. Київ", "Голосіївський", "м. Київ", "м. Київ", "Голосіївський район"},
    {"Київ", "Дарницький р-н", "Київ", "Київ", "Дарницький р-н"},
    {"м.Київ", "м. Київ", "м.Київ", "", "м. Київ"},
    {"м. Севастополь", "Балаклавський", "м. Севастополь", "м. Севастополь", "Балаклавський район"},
    {"Автономна Республіка Крим", "м. Сімферополь", "Автономна Республіка Крим", "Автономна Республіка Крим",
     "м. Сімферополь"},
    {"АР Крим", "Бахчисарайський", "АР Крим", "АР Крим", "Бахчисарайський район"},
};

QString fromTable(const char* text)
{
    return QString::fromUtf8(text);
}

// A region and a district as one text, to compare.
std::string placesText(const QString& region, const QString& district)
{
    return (region + QStringLiteral(" | ") + district).toStdString();
}

std::string writtenOf(const PlaceNames& place)
{
    return placesText(fromTable(place.regionWritten), fromTable(place.districtWritten));
}

// The region and district parts of an owner's IN4 address record.
std::string in4Places(mOwner& owner)
{
    const QStringList parts = owner.AU_L().split(u',');
    return placesText(parts.value(2), parts.value(3));
}

// The region and district of an address in a block.
std::string xmlPlaces(XmlElem block, const char* address)
{
    const auto part = [&](const char* name) {
        return SemXml::text(block, QStringLiteral("%1/%2").arg(QLatin1String(address), QLatin1String(name)))
            .value_or(QStringLiteral("<none>"));
    };
    return placesText(part("Region"), part("District"));
}

// --- The editors' lists and boxes ------------------------------------------------------

// An owner, a lease and a restriction of a parcel and the quarter's executor, each shown
// in its editor of the real panel, where the user chooses or types the places.
class PlaceNamesInTheEditorsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        ASSERT_TRUE(project->CreateXMLF());
        document = project->colDocuments.Add();
        parcel = project->colPolygons.Add();
        owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Коваль Петро");
        // As a file gave them, without their words: what the user gives takes its word all the same.
        owner->setOblastAsWritten(QStringLiteral("Регіон"));
        owner->setRaionAsWritten(QStringLiteral("Район"));
        lease = landUseOf(*parcel, mUgodie::kLease);
        restriction = landUseOf(*parcel, mUgodie::kRestriction);
        start();
        app().treeMode = 4;  // by types: every object under its group
        tree().Refresh();
    }

    // The region and the district shown in an editor's two controls, as the user leaves them.
    void give(const QString& key, AttributePanel::Editor editor, const char* regionControl, const char* districtControl,
              const PlaceNames& place)
    {
        click(key);
        const std::pair<const char*, const char*> shown[] = {{regionControl, place.region},
                                                             {districtControl, place.district}};
        for (const auto& [name, text] : shown) {
            QWidget* control = inForm<QWidget>(editor, QLatin1String(name));
            if (auto* list = qobject_cast<jTComboD*>(control)) list->setText(fromTable(text));
            if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(fromTable(text));
        }
    }

    QString executor(const char* part) const
    {
        return XmlOps::text(XmlOps::selectSingle(project->mDOMDocument.root(),
                                                 QStringLiteral("//Executor/Address/") + QLatin1String(part)));
    }

    std::shared_ptr<mDocument> document;
    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mOwner> owner;
    std::shared_ptr<mUgodie> lease;
    std::shared_ptr<mUgodie> restriction;
};

TEST_F(PlaceNamesInTheEditorsTest, OwnerLesseeBeneficiaryAndExecutor)
{
    using Editor = AttributePanel::Editor;
    for (const PlaceNames& place : kPlaceNames) {
        SCOPED_TRACE(place.region);
        give(owner->Vl_ID, Editor::ZemVla, "AU3CVlAdrOblast", "AU4CVlAdrRaion", place);
        give(lease->Ug_ID, Editor::Ugodie, "jTCDLease(2)", "jTCDLease(3)", place);
        give(restriction->Ug_ID, Editor::Ugodie, "jTBenef(1)", "jTBenef(2)", place);
        give(QStringLiteral("Root"), Editor::Kvartal, "txtExec(8)", "txtExec(9)", place);
        click(parcel->Pol_ID);

        EXPECT_EQ(in4Places(*owner), writtenOf(place)) << "the owner's IN4 address";
        EXPECT_EQ(xmlPlaces(owner->ProprietorInfo(), "//Address"), writtenOf(place)) << "the owner";
        EXPECT_EQ(xmlPlaces(lease->LeaseInfo(), "//Address"), writtenOf(place)) << "the lessee";
        EXPECT_EQ(xmlPlaces(restriction->RestrictionInfo(), "//Beneficiary//Address"), writtenOf(place))
            << "the beneficiary";
        EXPECT_EQ(placesText(executor("Region"), executor("District")), writtenOf(place)) << "the executor";
    }
}

// --- The Excel import ------------------------------------------------------------------

class PlaceNamesFromExcelTest : public ExcelFixture {};

TEST_F(PlaceNamesFromExcelTest, EachOwnerOfTheTableNamesItsPlacesOnce)
{
    using namespace ExcelHeader;
    QList<Row> rows;
    for (const PlaceNames& place : kPlaceNames) {
        const int number = int(rows.size()) + 1;
        rows << Row{number, QStringLiteral("Власник %1").arg(number), fromTable(place.region),
                    fromTable(place.district), QStringLiteral("с. Гора")};
    }
    readRows(table({RowNumber, FullName, Region, District, Settlement}, rows),
             QStringLiteral("2-%1").arg(std::size(kPlaceNames) + 1));
    ASSERT_EQ(project->colOwners.Count(), int(std::size(kPlaceNames)));
    for (int i = 0; i < int(std::size(kPlaceNames)); ++i) {
        const PlaceNames& place = kPlaceNames[i];
        SCOPED_TRACE(place.region);
        mOwner& imported = owner(i + 1);
        EXPECT_EQ(in4Places(imported), writtenOf(place)) << "IN4";
        EXPECT_EQ(xmlPlaces(imported.ProprietorInfo(), "//Address"), writtenOf(place)) << "XML";
        // The card shortens the region as it does for an owner a file wrote so.
        mOwner fromFile;
        fromFile.setOblastAsWritten(fromTable(place.regionWritten));
        fromFile.setRaionAsWritten(fromTable(place.districtWritten));
        fromFile.AU_AdressVlasn51_SeloNazva = imported.AU_AdressVlasn51_SeloNazva;
        QStringList card{fromTable(place.regionOnTheCard), fromTable(place.districtWritten), QStringLiteral("с. Гора")};
        card.removeAll(QString());
        const std::string onTheCard = card.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(mdlRegCard::OwnerAddress(imported).toStdString(), onTheCard) << "the card, imported";
        EXPECT_EQ(mdlRegCard::OwnerAddress(fromFile).toStdString(), onTheCard) << "the card, from a file";
    }
}

}  // namespace
