/*
 * Checks mPolygon's IN4 records, its ParcelInfo XML block, the numbers it draws when linked, its
 * selection, its release and its lease tests. The record tables run through runRecordCases, which
 * gives each row a fresh parcel added to the project by maker. Setters take the parts of a parsed
 * line, and getters rebuild the record's text and also copy values into the ParcelInfo block when
 * it has the matching elements.
 */
#include <gtest/gtest.h>

#include "RecordCases.h"
#include "model/mPolygon.h"
#include "support/ProjectFixture.h"

namespace {

class mPolygonTest : public ProjectFixture {
protected:
    std::shared_ptr<mPolygon> newParcel() { return project->colPolygons.Add(); }
    std::function<std::shared_ptr<mPolygon>()> maker()
    {
        // Captures the fixture so each row's parcel is added to the same project.
        return [this] { return newParcel(); };
    }
};

using P = mPolygon;

// Missing parts come back as "-", and a record with every part empty gives "". Quotes are escaped
// as \" and the flat loses its "кв." prefix, so "кв. 5" gives 5. An eight-digit date such as
// 01022008 is rebuilt as 01.02.2008. In LS, a shorter date is still dotted, so 0102 gives
// "01.02.". Only the first TX element is kept.
TEST_F(mPolygonTest, TextRecordsSetAndGet)
{
    // An empty part stands for "-" as the line parser hands it over.
    runRecordCases<mPolygon>(
        {
            {"SC dash is empty", &P::setSC_L, &P::SC_L, {""}, ""},
            {"SC trimmed", &P::setSC_L, &P::SC_L, {" 3222:01:002:0047 "}, "3222:01:002:0047"},
            {"AD full, flat loses кв.", &P::setAD_L, &P::AD_L, {"с. Нове", "вул. Шевченка", "12", "кв. 5"}, "с. Нове,вул. Шевченка,12,5"},
            {"AD flat кв.5", &P::setAD_L, &P::AD_L, {"a", "b", "c", "кв.5"}, "a,b,c,5"},
            {"AD only the building", &P::setAD_L, &P::AD_L, {"", "", "7", ""}, "-,-,7,-"},
            {"AD all empty", &P::setAD_L, &P::AD_L, {"", "", "", ""}, ""},
            {"AD street with quotes escaped", &P::setAD_L, &P::AD_L, {"", "вул. \"Нова\""}, "-,вул. \\\"Нова\\\",-,-"},
            {"AD keeps blanks of unchanged parts", &P::setAD_L, &P::AD_L, {" с. Нове ", " вул "}, " с. Нове , вул ,-,-"},
            {"TX only first element", &P::setTX_L, &P::TX_L, {"орні землі", " рілля"}, "орні землі"},
            {"TX quotes escaped", &P::setTX_L, &P::TX_L, {"\"a\""}, "\\\"a\\\""},
            {"PF trimmed", &P::setPF_L, &P::PF_L, {" 100 "}, "100"},
            {"CM rejoined as it came, the whole trimmed", &P::setCM_L, &P::CM_L, {" перша", " друга "}, "перша, друга"},
            {"CM escaped quote stored plain, returned escaped", &P::setCM_L, &P::CM_L, {"a\\\"b"}, "a\\\"b"},
            {"CM empty has no dash", &P::setCM_L, &P::CM_L, {""}, ""},
            {"CV", &P::setCV_L, &P::CV_L, {" 01.01 "}, "01.01"},
            {"MP", &P::setMP_L, &P::MP_L, {" 1 "}, "1"},
            {"PV", &P::setPV_L, &P::PV_L, {" 1 ", " 5 років"}, "1, 5 років"},
            {"PV second part only", &P::setPV_L, &P::PV_L, {"", "5"}, "-,5"},
            {"TM date eight digits", &P::setTM_L, &P::TM_L, {"1", "01022008", "1000", "Іванов"}, "1,01.02.2008,1000,Іванов"},
            {"TM date not rebuilt stays", &P::setTM_L, &P::TM_L, {"1", "12", "", ""}, "1,12,-,-"},
            {"TM valuer escaped", &P::setTM_L, &P::TM_L, {"", "", "", "\"ТОВ\""}, "-,-,-,\\\"ТОВ\\\""},
            {"LM with date", &P::setLM_L, &P::LM_L, {" 01 ", "5", "рішення", "02032004", "12", "", ""}, "01,5,рішення,02.03.2004,12,-,-"},
            {"LS", &P::setLS_L, &P::LS_L, {"01", "", "", "01.02.2008", "7", ""}, "01,-,-,01.02.2008,7,-"},
            {"LS date of any length taken", &P::setLS_L, &P::LS_L, {"01", "", "", "0102"}, "01,-,-,01.02.,-,-"},
            {"MO", &P::setMO_L, &P::MO_L, {" 123 ", "01022008", "5", "100"}, "123,01.02.2008,5,100"},
            {"LE all empty", &P::setLE_L, &P::LE_L, QStringList(13, QString()), ""},
            {"LE name escaped, parts trimmed", &P::setLE_L, &P::LE_L,
             {" ТОВ \"Агро\" ", " 123 ", "рада", "01.02.2003", "15", "03.04.2003", "77", "га", "2", "100", "", "", ""},
             "ТОВ \\\"Агро\\\",123,рада,01.02.2003,15,03.04.2003,77,га,2,100,-,-,-"},
            {"LE decision date of six digits kept without dots", &P::setLE_L, &P::LE_L,
             {"", "", "", "01.02.03"}, "-,-,-,010203,-,-,-,-,-,-,-,-,-"},
            {"LE registration date of six digits rebuilt", &P::setLE_L, &P::LE_L,
             {"", "", "", "", "", "010203"}, "-,-,-,-,-,01.02.03,-,-,-,-,-,-,-"},
            {"LE short registration date stays", &P::setLE_L, &P::LE_L, {"", "", "", "", "", "12"}, "-,-,-,-,-,12,-,-,-,-,-,-,-"},
            {"SL name with quotes and backslash escaped", &P::setSL_L, &P::SL_L, {"a\\\"b\"", "1234567890", "01022008"},
             "a\\\\\"b\\\",1234567890,01.02.2008,-,-,-,-,-,-,-"},
        },
        maker());
}

// Blanks are dropped before reading, so "1 2.5" reads as 12.5, and a comma stops the reading, so
// "12,5" gives 12. Text that is not a number, or is empty, gives 0. AS writes four decimals; PS
// and MS write two, so 12.346 gives 12.35.
TEST_F(mPolygonTest, NumberRecordsSetAndGet)
{
    runRecordCases<mPolygon>(
        {
            {"AS", &P::setAS_L, &P::AS_L, {"1.5"}, "1.5000"},
            {"AS blanks ignored", &P::setAS_L, &P::AS_L, {"1 2.5"}, "12.5000"},
            {"AS comma stops reading", &P::setAS_L, &P::AS_L, {"12,5"}, "12.0000"},
            {"AS not a number", &P::setAS_L, &P::AS_L, {"abc"}, "0.0000"},
            {"AS empty", &P::setAS_L, &P::AS_L, {""}, "0.0000"},
            {"PS rounds", &P::setPS_L, &P::PS_L, {"12.346"}, "12.35"},
            {"PS whole", &P::setPS_L, &P::PS_L, {"10"}, "10.00"},
            {"MS zero", &P::setMS_L, &P::MS_L, {"0"}, "0.00"},
        },
        maker());
}

TEST_F(mPolygonTest, ShortPartListLeavesTheOtherPartsAlone)
{
    const auto parcel = newParcel();
    parcel->setAD_L({"с. Нове", "вул. Шевченка", "12", "5"});
    // Only the two parts given are replaced; the building 12 and the flat 5 stay from the earlier
    // call.
    parcel->setAD_L({"с. Старе", "вул. Лісова"});
    EXPECT_EQ(parcel->AD_L(), "с. Старе,вул. Лісова,12,5");
}

TEST_F(mPolygonTest, MembersKeepPlainQuotes)
{
    const auto parcel = newParcel();
    // The escaped input is stored with a plain quote, and the parts are joined with "," and no
    // space.
    parcel->setCM_L({"a\\\"b", "c"});
    parcel->setAD_L({"", "вул. \"Нова\""});
    parcel->AD_L();
    EXPECT_EQ(parcel->CM_Comment, "a\"b,c");
    EXPECT_EQ(parcel->AD_AdressUch4_PrNazva, "вул. \"Нова\"");
}

// The block, built after the setters, takes every record's values at once (the
// settlement with the rest of the location); later getters copy into it as they run.
TEST_F(mPolygonTest, GettersWriteIntoParcelInfo)
{
    const auto parcel = newParcel();
    parcel->setSC_L({"3222:01:002:0047"});
    parcel->setAD_L({"с. Нове", "вул. \"Нова\"", "12", "кв. 5"});
    parcel->setAS_L({"1.5"});
    parcel->SC_L();
    parcel->AD_L();
    parcel->AS_L();
    const XmlElem info = parcel->ParcelInfo();
    // ParcelID takes the last group of the cadastral number.
    EXPECT_EQ(textAt(info, "//ParcelMetricInfo/ParcelID"), "0047");
    EXPECT_EQ(textAt(info, "//ParcelAddress/StreetName"), "вул. \"Нова\"");
    EXPECT_EQ(textAt(info, "//ParcelAddress/Building"), "12");
    // Block receives the flat without its "кв." prefix.
    EXPECT_EQ(textAt(info, "//ParcelAddress/Block"), "5");
    EXPECT_EQ(textAt(info, "//ParcelLocationInfo/Settlement"), "с. Нове");
    EXPECT_EQ(textAt(info, "//ParcelMetricInfo/Area/Size"), "1.5000");

    // The same element held in info changes, so the block is updated in place rather than rebuilt.
    parcel->setSC_L({"123"});
    parcel->SC_L();
    EXPECT_EQ(textAt(info, "//ParcelMetricInfo/ParcelID"), "123");

    // An all-empty address writes empty text into the elements.
    parcel->setAD_L({"", "", "", ""});
    parcel->AD_L();
    EXPECT_EQ(textAt(info, "//ParcelAddress/StreetName"), "");
    EXPECT_EQ(textAt(info, "//ParcelAddress/Block"), "");
}

TEST_F(mPolygonTest, GettersWithoutTheirElementStillGiveTheirText)
{
    const auto parcel = newParcel();
    // With these sections removed, the getters have nowhere to copy into, yet they must still
    // return their record text.
    XmlOps::remove(XmlOps::selectSingle(parcel->ParcelInfo(), "//ParcelMetricInfo"));
    XmlOps::remove(XmlOps::selectSingle(parcel->ParcelInfo(), "//ParcelAddress"));
    parcel->setSC_L({"0047"});
    parcel->setAD_L({"", "вул", "", ""});
    parcel->setAS_L({"2"});
    EXPECT_EQ(parcel->SC_L(), "0047");
    EXPECT_EQ(parcel->AD_L(), "-,вул,-,-");
    EXPECT_EQ(parcel->AS_L(), "2.0000");

    // Even with no block at all, the getter still gives its text.
    parcel->setParcelInfo(XmlElem());
    EXPECT_EQ(parcel->AS_L(), "2.0000");
}

TEST_F(mPolygonTest, ParcelInfoSkeleton)
{
    const auto parcel = newParcel();
    const XmlElem info = parcel->ParcelInfo();
    ASSERT_TRUE(info);
    // The block belongs to no document tree until a writer attaches it.
    EXPECT_FALSE(XmlOps::isAttached(info));
    QStringList sections;
    for (XmlElem child = info.first_child(); child; child = child.next_sibling()) sections << XmlOps::name(child);
    EXPECT_EQ(sections.join(','),
              "ParcelLocationInfo,CategoryPurposeInfo,OwnershipInfo,ParcelMetricInfo,Proprietors,"
              "TechnicalDocumentationInfo,StateActInfo,ValuationInfo,Leases,Subleases,Restrictions,LandsParcel,"
              "AdjacentUnits");
    EXPECT_EQ(outline(XmlOps::selectSingle(info, "ParcelLocationInfo")),
              "ParcelLocationInfo(Region,District,Settlement,ParcelLocation(Urban_Rural),"
              "ParcelAddress(StreetType,StreetName,Building,Block),AdditionalInfoBlock(AdditionalInfo))");
    EXPECT_EQ(outline(XmlOps::selectSingle(info, "ParcelMetricInfo")),
              "ParcelMetricInfo(ParcelID,Description,Area(MeasurementUnit,Size,"
              "DeterminationMethod(ExhangeFileCoordinates)),Error,Externals)");
    EXPECT_EQ(textAt(info, "ParcelMetricInfo/Area/MeasurementUnit"), "га");
    // The area as the AS record gives it, as an IN4 write before the save would leave it.
    EXPECT_EQ(textAt(info, "ParcelMetricInfo/Area/Size"), "0.0000");
    EXPECT_EQ(textAt(info, "ParcelMetricInfo/Error"), "0.0001");
    EXPECT_EQ(outline(XmlOps::selectSingle(info, "TechnicalDocumentationInfo")),
              "TechnicalDocumentationInfo(DocumentationType,DraftingDate,"
              "RegistrationData(BookNumber,RegistrationDate,RegistrationAuthority),DocumentList,"
              "Expertise(ExpertiseRequired,ExpertiseAuthority,ExpertOpinion,ExpertiseDate,ExpertiseNumber),"
              "ApprovalInfo(ApprovalAuthority,ApprovalDate,ApprovalNumber,ApprovalDocument),ApprovalActDate)");
    const XmlElem stateAct = XmlOps::selectSingle(info, "StateActInfo");
    // There are two SignedByName and two SignedByPosition elements, in that order.
    EXPECT_EQ(outline(XmlOps::selectSingle(stateAct, "StateActRegistrationInfo/RegistrationPersonInfo")),
              "RegistrationPersonInfo(SignedByName(LastName,FirstName,MiddleName),"
              "SignedByName(LastName,FirstName,MiddleName),SignedByPosition,SignedByPosition,"
              "RegisteredBy(LastName,FirstName,MiddleName),RegisteredByPosition)");
    QStringList stateActChildren;
    for (XmlElem child = stateAct.first_child(); child; child = child.next_sibling()) stateActChildren << XmlOps::name(child);
    EXPECT_EQ(stateActChildren.join(','),
              "StateActType,StateActForm,StateActRegistrationInfo,DeliveryDate,DeliveryPerson,EntitlementDocument,MarkInfo");
    EXPECT_EQ(XmlOps::name(XmlOps::selectSingle(stateAct, "DeliveryPerson").first_child()), "NaturalPerson");
}

TEST_F(mPolygonTest, LinkingDrawsNumbersAndBuildsNewBlocks)
{
    const auto first = newParcel();
    const auto second = newParcel();
    // Parcels added to the project draw numbers in order, starting from 1.
    EXPECT_EQ(first->UNIDPol, 1);
    EXPECT_EQ(second->UNIDPol, 2);

    const XmlElem oldInfo = first->ParcelInfo();
    // Linking again draws the next number, 3, and builds a new block in place of the old one.
    first->setLinkProj(project);
    EXPECT_EQ(first->UNIDPol, 3);
    EXPECT_NE(first->ParcelInfo(), oldInfo);

    const XmlElem kept = first->ParcelInfo();
    // Removal unlinks the parcel but leaves its number and its block.
    project->colPolygons.Remove(first->Pol_ID);
    EXPECT_EQ(first->linkProj(), nullptr);
    EXPECT_EQ(first->UNIDPol, 3);
    EXPECT_EQ(first->ParcelInfo(), kept);
}

TEST_F(mPolygonTest, SelectionShowsVerticesAndAppendsEachTime)
{
    const auto parcel = newParcel();
    const auto a = project->colPoints.Add(0, 0);
    const auto b = project->colPoints.Add(10, 0);
    // The key with no point behind it is skipped when the vertices are shown.
    parcel->ColMetric = {a->p_Id, "no such point", b->p_Id};

    parcel->setMSelected(true);
    // Each selection appends the parcel again, so two calls leave two entries.
    parcel->setMSelected(true);
    EXPECT_TRUE(parcel->mSelected());
    EXPECT_TRUE(parcel->hitFlag());
    EXPECT_TRUE(a->mVisible && b->mVisible);
    ASSERT_EQ(app().colSelected.size(), 2u);
    EXPECT_EQ(app().colSelected[0].get(), parcel.get());

    // Deselecting hides the vertices but does not remove the entries from the selection.
    parcel->setMSelected(false);
    EXPECT_FALSE(parcel->lmSelected);
    EXPECT_FALSE(a->mVisible || b->mVisible);
    EXPECT_EQ(app().colSelected.size(), 2u);
}

TEST_F(mPolygonTest, ReleasedParcelKeepsNothingAndTouchesNoPoint)
{
    const auto parcel = newParcel();
    const auto a = project->colPoints.Add(0, 0);
    parcel->ColMetric = {a->p_Id};
    parcel->ColUgodie.Add("U_00001", "U_00001");
    parcel->LinkDoc = "D_00001";

    // Release resets the key to "-1" and drops the block, the metrics, the land uses, the document
    // link and the project link.
    parcel->ClearPolygone();
    EXPECT_EQ(parcel->Pol_ID, "-1");
    EXPECT_FALSE(parcel->ParcelInfo());
    EXPECT_TRUE(parcel->ColMetric.isEmpty());
    EXPECT_EQ(parcel->ColUgodie.Count(), 0);
    EXPECT_TRUE(parcel->LinkDoc.isEmpty());
    EXPECT_EQ(parcel->linkProj(), nullptr);

    // Selecting a released parcel still sets the flag and adds one entry, but shows no point
    // because its metrics are empty.
    parcel->setMSelected(true);
    EXPECT_TRUE(parcel->lmSelected);
    EXPECT_FALSE(a->mVisible);
    EXPECT_EQ(app().colSelected.size(), 1u);
}

TEST_F(mPolygonTest, LeaseAndSubleaseTests)
{
    const auto parcel = newParcel();
    EXPECT_FALSE(parcel->bLeaseInfo());
    EXPECT_FALSE(parcel->bSubleaseInfo());
    // A blank counts as filled for the lease test.
    parcel->LE_Or13_OplDR = " ";
    parcel->SL_SubOr7_OplDen = "5";
    EXPECT_TRUE(parcel->bLeaseInfo());
    EXPECT_TRUE(parcel->bSubleaseInfo());
}

}  // namespace
