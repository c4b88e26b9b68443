#include <gtest/gtest.h>

#include "support/ModelFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "office/KatalogTitleText.h"
#include "platform/text/clsTextUtil.h"

namespace {

using KatalogTitleText::Layout;

const QString kCatalogue = QStringLiteral("Каталог поворотних точок");

std::string lines(const KatalogTitleText::Lines& title)
{
    return (title.line1 + u'|' + title.line2 + u'|' + title.line3).toStdString();
}

// A parcel of a document whose first owner is a citizen.
class KatalogTitleTextTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        auto document = project->colDocuments.Add();
        owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Шевченко Тарас Григорович");
        document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        parcel = project->colPolygons.Add();
        parcel->LinkDoc = document->Doc_ID;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гребінки");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Лісова");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
    }
    std::shared_ptr<mOwner> owner;
    std::shared_ptr<mPolygon> parcel;
};

TEST_F(KatalogTitleTextTest, ParcelNamesItsOwnerInTheGenitiveAndItsAddress)
{
    struct Case {
        const char* streetType;
        const char* line3;
    };
    const Case cases[] = {
        {"вул.", "розташованої за адресою: с. Гребінки, вул. Лісова, 12"},
        {"  вул. ", "розташованої за адресою: с. Гребінки, вул. Лісова, 12"},
        {"   ", "розташованої за адресою: с. Гребінки, Лісова, 12"},
    };
    for (const Case& c : cases) {
        parcel->StreetType = QString::fromUtf8(c.streetType);
        const auto title = KatalogTitleText::forObject(parcel.get(), Layout::Writer);
        EXPECT_EQ(title.line1, kCatalogue);
        EXPECT_EQ(title.line2, QStringLiteral("зовнішних меж земельної ділянки гр. Шевченка Тараса Григоровича,"));
        EXPECT_EQ(title.line3.toStdString(), c.line3);
    }
    EXPECT_EQ(app().fioFam, QStringLiteral("Шевченка"));
    EXPECT_EQ(app().fioOtch, QStringLiteral("Григоровича"));
}

TEST_F(KatalogTitleTextTest, ParcelWithoutDocumentOrOwnerShowsNoOnesName)
{
    app().setFio(clsTextUtil().DeclineGenitive(QStringLiteral("Коваль Ігор Петрович")));  // an earlier command's
    const QString noName = QStringLiteral("зовнішних меж земельної ділянки гр.   ,");
    project->colDocuments.Item(parcel->LinkDoc)->LinkOwner.Clear();
    EXPECT_EQ(KatalogTitleText::forObject(parcel.get(), Layout::Writer).line2, noName);
    parcel->LinkDoc = QStringLiteral("D_99999");
    EXPECT_EQ(KatalogTitleText::forObject(parcel.get(), Layout::Excel).line2, noName);
    EXPECT_TRUE(app().fioFam.isEmpty());
}

TEST_F(KatalogTitleTextTest, EveryKindHasItsLines)
{
    auto adjacent = project->colSmejnik.Add();
    adjacent->NM_PibVlasn = QStringLiteral("землі гр. Коваля І.П.");
    auto landUse = project->colUgodies.Add();
    landUse->LC_NomBudKv = QStringLiteral("003");
    landUse->CN_KodUgF6Zem = QStringLiteral("001.01");
    auto document = project->colDocuments.Add();
    auto hole = std::make_shared<mVnutrKontur>();
    struct Case {
        const ModelObject* object;
        Layout layout;
        std::string lines;
    };
    const Case cases[] = {
        {nullptr, Layout::Writer, "||гр. _______________________"},
        {project.get(), Layout::Writer, "Каталог поворотних точок|зовнішних меж кварталу земельної ділянки|"},
        {adjacent.get(), Layout::Writer, "Каталог поворотних точок|землі гр. Коваля І.П.|"},
        {landUse.get(), Layout::Writer, "Каталог поворотних точок|зовнішних меж угіддя земельної ділянки|код за формою 6 зем. 001.01"},
        {landUse.get(), Layout::Excel,
         "Каталог поворотних точок|зовнішних меж угіддя земельної ділянки|Угіддя №003 код за формою 6 зем. 001.01"},
        {document.get(), Layout::Writer, "||"},
        {hole.get(), Layout::Excel, "||"},
        // An object without a kind code counts as the quarter.
        {owner.get(), Layout::Writer, "Каталог поворотних точок|зовнішних меж кварталу земельної ділянки|"},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(KatalogTitleText::forObject(c.object, c.layout)), c.lines);
    EXPECT_EQ(KatalogTitleText::kindCode(*hole), 7);
    EXPECT_FALSE(KatalogTitleText::kindCode(*owner).has_value());
}

}  // namespace
