/*
 * Tests updateRows, which reads the chosen rows of a table and writes their cells onto the
 * project's parcels, their linked documents and each document's first owner. Each test builds a
 * table with the fixture's table(), passes it with a row answer, then checks parcel(n),
 * document(n), owner(n), messages and iPrModify. A row finds its parcel by ParcelNumber, and of
 * two parcels with the same number only the first is changed. A number no parcel has stops the run
 * with a message. Without a ParcelNumber column nothing is changed at all.
 */
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "tree/mTreManipulate.h"

namespace {

using namespace ExcelHeader;

// Parcels "1" (P_00001) and "2" (P_00002) with documents D_00001 and D_00002; D_00001
// has the owners O_00001 and O_00002, D_00002 none; a second parcel "1" (P_00003) has no
// document.
class ExcelUpdate : public ExcelFixture {
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        // Parcels are added before documents, so their ids and the document ids follow the order
        // described above.
        const auto first = addParcel(QStringLiteral("1"));
        const auto second = addParcel(QStringLiteral("2"));
        // The second parcel "1" lets a test check that only the first match is updated.
        addParcel(QStringLiteral("1"));
        link(*first, *project->colDocuments.Add());
        link(*second, *project->colDocuments.Add());
        // Both owners point back to D_00001 and are listed in its LinkOwner. Each gets an
        // eight-character entity code so a test can see it survive an update.
        for (const char* name : {"Перший", "Другий"}) {
            const auto o = project->colOwners.Add();
            o->NM_PibVlasn = QString::fromUtf8(name);
            o->KU_INKUredOsobi = QStringLiteral("87654321");
            o->LinkDoc = QStringLiteral("D_00001");
            document(1).LinkOwner.Add(o->Vl_ID, o->Vl_ID);
        }
        // Preset values that a test expects to be kept (the address) or cleared (V3).
        first->AD_AdressUch2_NasNaz = QStringLiteral("с. Старе");
        document(1).V3 = QStringLiteral("було");
    }

    std::shared_ptr<mPolygon> addParcel(const QString& number)
    {
        const auto p = project->colPolygons.Add();
        p->SC_NomUch = number;
        return p;
    }
    // Links in both directions: the parcel's LinkDoc names the document, and the document's
    // LinkPolygon lists the parcel id.
    void link(mPolygon& p, mDocument& d)
    {
        p.LinkDoc = d.Doc_ID;
        d.LinkPolygon.Add(p.Pol_ID, p.Pol_ID);
    }
};

TEST_F(ExcelUpdate, RowsOverwriteTheParcelItsDocumentAndTheFirstOwner)
{
    int zoomed = 0;
    // With the plan visible, the zoomPlanAll hook counts calls; one zoom is expected after the
    // update.
    app().flagPlanVisible = true;
    app().hooks.zoomPlanAll = [&zoomed] { ++zoomed; };
    // Rows 2 to 4 are read. Row 2 fills owner 1, parcel 1 and document 1. Rows 3 and 4 name parcel
    // "2", whose document has no owner, so their FullName reaches no one.
    updateRows(table({RowNumber, ParcelNumber, FullName, TaxNumber, ParcelAddress, extraValue(1), Area},
                     {{1, QStringLiteral("1"), QStringLiteral("Новий"), QStringLiteral("1234567890"), QVariant(),
                       QStringLiteral("в1"), 2.5},
                      {QVariant(), QStringLiteral("2"), QStringLiteral("Не читати")},
                      {3, QStringLiteral("2"), QStringLiteral("Не читати")}}),
               QStringLiteral("2-4"));
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Новий"));
    // A ten-character code is written to KF_INKfizOsobi. The owner's country code is set to 804.
    EXPECT_EQ(owner(1).KF_INKfizOsobi, QStringLiteral("1234567890"));
    EXPECT_EQ(owner(1).KU_INKUredOsobi, QStringLiteral("87654321"));  // ten characters leave the code alone
    EXPECT_EQ(owner(1).AU_AdressVlasn1_KodStrani, QStringLiteral("804"));
    EXPECT_EQ(owner(2).NM_PibVlasn, QStringLiteral("Другий"));
    EXPECT_EQ(parcel(1).AD_AdressUch2_NasNaz, QStringLiteral("с. Старе"));  // an empty cell splits nothing
    EXPECT_DOUBLE_EQ(parcel(1).AS_PlosadUch, 2.5);
    EXPECT_TRUE(parcel(1).Linked);
    EXPECT_DOUBLE_EQ(parcel(3).AS_PlosadUch, 0);  // the second parcel "1" is not touched
    EXPECT_EQ(document(1).V1, QStringLiteral("в1"));
    // No table column carries V3, yet the earlier value is cleared. V1 of document 2 stays empty
    // because rows 3 and 4 have no V1 cell.
    EXPECT_EQ(document(1).V3, QString());  // no "v3" header
    EXPECT_EQ(document(2).V1, QString());
    // An update creates no documents or owners.
    EXPECT_EQ(project->colDocuments.Count(), 2);
    EXPECT_EQ(project->colOwners.Count(), 2);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(zoomed, 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ExcelUpdate, AnUnknownParcelStopsTheUpdateAndTheUserIsTold)
{
    // Row 3's trimmed number 99 matches no parcel. The message names the row, the number in «»
    // quotes and the 1 row applied before it. Row 4 is never read.
    updateRows(table({RowNumber, ParcelNumber, FullName},
                     {{1, QStringLiteral("1"), QStringLiteral("Новий")},
                      {2, QStringLiteral(" 99 "), QStringLiteral("Нікому")},
                      {3, QStringLiteral("2"), QStringLiteral("Пізніше")}}),
               QStringLiteral("2-4"));
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Новий"));
    EXPECT_EQ(parcel(2).LinkDoc, QStringLiteral("D_00002"));
    EXPECT_FALSE(parcel(2).Linked);  // row 4 was never reached
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("Строка 3")));
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("«99»")));
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("применено до неё: 1")));
    // The project still counts as modified, and the tree is rebuilt, so owner O_00001 has a parent
    // node.
    EXPECT_TRUE(project->iPrModify());
    EXPECT_NE(treMan().nodes().parentKey(QStringLiteral("O_00001")), QString());  // the tree was rebuilt
}

TEST_F(ExcelUpdate, WithoutTheParcelNumberColumnNothingIsUpdated)
{
    // Without a ParcelNumber header the message names that header, and neither the owner nor the
    // modified flag changes.
    updateRows(table({RowNumber, FullName}, {{1, QStringLiteral("Новий")}}), QStringLiteral("2"));
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Перший"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(ParcelNumber));
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ExcelUpdate, ADocumentWithoutOwnersAndAParcelWithoutADocument)
{
    // Document 2 has no owners: Basis goes to the document and SurveyMethod to the parcel, and
    // both owners stay as they were.
    updateRows(table({RowNumber, ParcelNumber, FullName, Basis, SurveyMethod},
                     {{1, QStringLiteral("2"), QStringLiteral("Новий"), QStringLiteral("РА"), QStringLiteral("1")}}),
               QStringLiteral("2"));
    EXPECT_EQ(document(2).PZ_PidstNad1_Kod, QStringLiteral("РА"));
    EXPECT_EQ(parcel(2).MP_SposViznKoordUzlov, QStringLiteral("1"));
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Перший"));
    EXPECT_EQ(owner(2).NM_PibVlasn, QStringLiteral("Другий"));

    // Parcel 1 now points at a document that does not exist. Its own cells are still written, but
    // document 1 and its owner are left alone.
    parcel(1).LinkDoc = QStringLiteral("D_00099");
    // A separate file name keeps this table apart from the first one.
    updateRows(table({RowNumber, ParcelNumber, FullName, Basis, SurveyMethod},
                     {{1, QStringLiteral("1"), QStringLiteral("Новий"), QStringLiteral("СН"), QStringLiteral("2")}}, QStringLiteral("b.xlsx")),
               QStringLiteral("2"));
    EXPECT_EQ(parcel(1).MP_SposViznKoordUzlov, QStringLiteral("2"));
    EXPECT_EQ(document(1).PZ_PidstNad1_Kod, QString());
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Перший"));
}

TEST_F(ExcelUpdate, TheMassifNameStaysInTheLinkedFileName)
{
    // With MassiveName "12" and document 1, the expected linked file name is "m12d1".
    owner(1).MassiveName = QStringLiteral("12");
    updateRows(table({RowNumber, ParcelNumber}, {{1, QStringLiteral("1")}}), QStringLiteral("2"));
    EXPECT_EQ(owner(1).LinkedFileName, QStringLiteral("m12d1"));
}

TEST_F(ExcelUpdate, ARenumberedParcelIsNoLongerFoundByItsOldNumber)
{
    // Row 2 finds parcel "2" and its cadastral number renumbers it: the last two parts 001 and
    // 0002 give 0010002. Row 3 finds the parcel by that new number, so row 4, still asking for
    // "2", matches nothing and is reported.
    updateRows(table({RowNumber, ParcelNumber, CadastralNumber, FullName},
                     {{1, QStringLiteral("2"), QStringLiteral("5122786400:02:001:0002"), QStringLiteral("А")},
                      {2, QStringLiteral("0010002"), QVariant(), QStringLiteral("Б")},
                      {3, QStringLiteral("2"), QVariant(), QStringLiteral("В")}}),
               QStringLiteral("2-4"));
    EXPECT_EQ(parcel(2).SC_NomUch, QStringLiteral("0010002"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("Строка 4")));
}

}  // namespace
