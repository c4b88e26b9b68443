/*
 * Reads the owners.xml fixture through LandRightsFixture and checks the owners that the read
 * makes. It covers which ProprietorInfo entries become separate owners after the merge, how each
 * owner's fields are filled from its entry, and which missing elements the read adds to each entry
 * and in what order. Owners are looked up by their position in colOwners.
 */
#include <gtest/gtest.h>

#include "LandRightsFixture.h"
#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"

namespace {

class ProprietorReadTest : public LandRightsFixture {
protected:
    void SetUp() override
    {
        LandRightsFixture::SetUp();
        // Gives the passport description a dictionary code, so an owner whose passport names it
        // reads PP_Pasport2_TipDoc as 1.
        app().tipPasportCodes.add(QStringLiteral("Паспорт громадянина України"), QStringLiteral("1"));
        project = openFixture(QStringLiteral("owners.xml"));
        ASSERT_TRUE(project);
    }

    // colOwners.Item is 1-based here: the tests ask for positions 1 to 7 of a count of 7.
    mOwner& owner(int position) const { return *project->colOwners.Item(position); }

    std::shared_ptr<mProj> project;
};

TEST_F(ProprietorReadTest, OwnersAreTheEntriesLeftAfterTheMerge)
{
    ASSERT_EQ(project->colOwners.Count(), 7);
    const QStringList names{"Петренко Іван Іванович", "Іванов  Петрович", "", "", "ТОВ Агро", "ТОВ Агро", "ПП Нива"};
    const mDocument& document = *project->colDocuments.Item(1);
    // All seven owners, merged ones included, are linked to document 1.
    EXPECT_EQ(document.LinkOwner.Count(), 7);
    const XmlElem legalMode = find(project->colPolygons.Item(1)->ParcelInfo(), "LegalModeInfo");
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(owner(i).NM_PibVlasn, names.at(i - 1));
        EXPECT_TRUE(owner(i).Linked);
        EXPECT_EQ(owner(i).LinkDoc, document.Doc_ID);
        EXPECT_TRUE(document.LinkOwner.Exists(owner(i).Vl_ID));
        // Each owner keeps its ProprietorInfo detached from the document tree.
        EXPECT_FALSE(XmlOps::isAttached(owner(i).ProprietorInfo()));
        EXPECT_EQ(owner(i).LegalModeInfo(), legalMode) << "every owner shares the parcel's legal mode";
    }
    EXPECT_EQ(textAt(legalMode, "LegalModeType"), QStringLiteral("власність"));
}

TEST_F(ProprietorReadTest, PersonWithTwoDocumentsBecomesOneOwnerWithBothGrounds)
{
    mOwner& person = owner(1);
    EXPECT_EQ(person.KF_INKfizOsobi, QStringLiteral("1234567890"));
    EXPECT_EQ(person.VP_PravVlasnDola, QStringLiteral("50"));
    EXPECT_EQ(person.KZ_KodVlasnF6Zem, QStringLiteral("100"));
    EXPECT_EQ(person.PP_Pasport1_KodStrani, QStringLiteral("804"));
    // The dictionary code registered in SetUp, not the file's description.
    EXPECT_EQ(person.PP_Pasport2_TipDoc, QStringLiteral("1"));
    EXPECT_EQ(person.PP_Pasport3_SeriaNom, QStringLiteral("АБ 123456"));
    const QStringList address{person.AU_AdressVlasn1_KodStrani, person.AU_AdressVlasn2_Index,
                              person.AU_AdressVlasn3_Oblast, person.AU_AdressVlasn4_Raion,
                              person.AU_AdressVlasn51_SeloNazva, person.AU_AdressVlasn61_PrNazva,
                              person.AU_AdressVlasn7_NomBud, person.AU_AdressVlasn8_NomKorp,
                              person.AU_AdressVlasn9_NomKv};
    EXPECT_EQ(address, QStringList({"804", "08000", "Київська", "Васильківський", "Гатне", "Садова", "5", "А", "7"}));
    // Each justification fills one pipe-separated slot in every PZO field, in document order, so
    // the two grounds of the merged entries give two slots each.
    EXPECT_EQ(person.PZO_PidstNad_KodXML, QStringLiteral("1|2"));
    // Dates in the form the editors and the IN4 file use, which every writer reads back.
    EXPECT_EQ(person.PZO_PidstNad2_Data, QStringLiteral("07.03.2015|30.11.2016"));
    EXPECT_EQ(person.PZO_PidstNad3_NomRih, QStringLiteral("12|34"));
    // Slots stay aligned when a value is blank: the first ground has no block number here, and the
    // second has -.
    EXPECT_EQ(person.PZO_PidstNad4_NomBl, QStringLiteral("|-"));
    EXPECT_EQ(person.PZO_Dop, QStringLiteral("Рада|Суд"));
}

TEST_F(ProprietorReadTest, PersonWithGapsIsCompletedInTheWriterOrder)
{
    mOwner& person = owner(2);
    const XmlElem info = person.ProprietorInfo();
    EXPECT_EQ(person.KF_INKfizOsobi, QString());
    // Missing children are added where the writer would put them, so each list shows the full
    // order.
    EXPECT_EQ(childNames(find(info, "Authentication/NaturalPerson")),
              QStringList({"FullName", "TaxNumber", "Passport", "Address"}));
    EXPECT_EQ(childNames(find(info, "//Passport")),
              QStringList({"DocumentType", "PassportNumber", "PassportIssuedDate", "IssuanceAuthority", "PassportSeries"}));
    // The series keeps the space in front of the number.
    EXPECT_EQ(person.PP_Pasport3_SeriaNom, QStringLiteral(" 777"));
    EXPECT_EQ(person.PP_Pasport2_TipDoc, QStringLiteral("Невідомий документ"))
        << "a description the dictionary lacks stays the type";
    EXPECT_EQ(childNames(find(info, "//Address")), QStringList({"Country", "ZIP", "Region", "District"}));
    EXPECT_EQ(person.AU_AdressVlasn3_Oblast, QStringLiteral("Львівська Область")) << "the word is removed in its exact case";
    EXPECT_EQ(person.AU_AdressVlasn4_Raion, QStringLiteral("Стрийський"));
    // The added ParcelPart holds only an empty Percent, so the share read below is empty. The same
    // goes for the registration number from the added justification.
    EXPECT_EQ(childNames(info), QStringList({"ParcelPart", "Authentication", "PropertyAcquisitionJustification"}));
    EXPECT_EQ(childNames(find(info, "ParcelPart")), QStringList({"Percent"}));
    EXPECT_EQ(childNames(find(info, "PropertyAcquisitionJustification")),
              QStringList({"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"}));
    EXPECT_EQ(person.VP_PravVlasnDola, QString());
    EXPECT_EQ(person.PZO_PidstNad3_NomRih, QString());
}

TEST_F(ProprietorReadTest, BlankIdentitiesDoNotMakeOneOwnerOfTwo)
{
    // Owners 3 and 4 have blank identities, so they stay two owners, each with its own share,
    // village and number.
    EXPECT_EQ(owner(3).VP_PravVlasnDola, QStringLiteral("1/3"));
    EXPECT_EQ(owner(3).AU_AdressVlasn51_SeloNazva, QStringLiteral("Гатне"));
    EXPECT_EQ(owner(3).PZO_PidstNad3_NomRih, QStringLiteral("56"));
    EXPECT_EQ(owner(3).PZO_PidstNad2_Data, QString()) << "07.03.2015 is no date of the file's form";
    // Completed like owner 2's justification, even though its date is left unread.
    EXPECT_EQ(childNames(find(owner(3).ProprietorInfo(), "PropertyAcquisitionJustification")),
              QStringList({"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"}));
    EXPECT_EQ(owner(4).VP_PravVlasnDola, QStringLiteral("/3"));
    EXPECT_EQ(owner(4).AU_AdressVlasn51_SeloNazva, QStringLiteral("Юрівка"));
    EXPECT_EQ(owner(4).PZO_PidstNad3_NomRih, QStringLiteral("78"));
}

TEST_F(ProprietorReadTest, EntityWrittenOncePerDocumentIsOneOwnerAgain)
{
    mOwner& entity = owner(5);
    // Two copies of this entity, one per document, join into owner 5, whose PZO fields hold one
    // slot per copy.
    EXPECT_EQ(entity.KU_INKUredOsobi, QStringLiteral("12345678"));
    EXPECT_EQ(entity.KF_INKfizOsobi, QString());
    EXPECT_EQ(entity.VP_PravVlasnDola, QStringLiteral("25"));
    EXPECT_EQ(entity.KZ_KodVlasnF6Zem, QStringLiteral("200"));
    EXPECT_EQ(entity.AU_AdressVlasn3_Oblast, QStringLiteral("Полтавська"));
    EXPECT_EQ(entity.AU_AdressVlasn4_Raion, QStringLiteral("м. Полтава"));
    EXPECT_EQ(entity.PZO_PidstNad_KodXML, QStringLiteral("5|6"));
    EXPECT_EQ(entity.PZO_PidstNad2_Data, QStringLiteral("02.01.2010|04.03.2011"));
    EXPECT_EQ(entity.PZO_PidstNad3_NomRih, QStringLiteral("90|91"));
    EXPECT_EQ(entity.PZO_PidstNad4_NomBl, QStringLiteral("-|-"));
    EXPECT_EQ(entity.PZO_Dop, QStringLiteral("ОДА|Рада"));

    EXPECT_EQ(owner(6).VP_PravVlasnDola, QStringLiteral("10")) << "another share is another holding";
    // Owner 6 has no justification, so its number is empty.
    EXPECT_EQ(owner(6).PZO_PidstNad3_NomRih, QString());
    EXPECT_EQ(childNames(owner(6).ProprietorInfo()), QStringList({"ParcelPart", "Authentication"}))
        << "an entity gains no justification";
}

TEST_F(ProprietorReadTest, EntityWithoutCodeGainsItBeforeItsAddressButNoZip)
{
    mOwner& entity = owner(7);
    EXPECT_EQ(entity.KU_INKUredOsobi, QString());
    // The missing EDRPOU is inserted between Name and Address, and the Address is not given a ZIP.
    EXPECT_EQ(childNames(find(entity.ProprietorInfo(), "//LegalEntity")), QStringList({"Name", "EDRPOU", "Address"}));
    EXPECT_EQ(childNames(find(entity.ProprietorInfo(), "//Address")), QStringList({"Country", "Region"}));
    EXPECT_EQ(childNames(entity.ProprietorInfo()), QStringList({"Authentication"})) << "no share is added";
}

}  // namespace
