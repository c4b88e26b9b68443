/*
 * Tests the parcel XML check, SemantikTestXML, on a block built by ParcelInfo from a parcel's IN4
 * fields, with text put into every leaf and then changed by XmlEdit steps. Each case builds a new
 * parcel, applies its edits to that block, runs the check and compares the findings that
 * parcelFindings reshapes. Region and district findings carry the quarter's key "Root"; the
 * parcel's own findings carry its Pol_ID, which is rewritten to "P". The cases prove the block is
 * checked as it stands, not rebuilt from the IN4 fields.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "model/mPolygon.h"
#include "platform/xml/XmlOps.h"

namespace {

// A parcel whose street address is in its IN4 fields and whose block is complete.
class PolygonXmlChecksTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        // A parcel exists before every test, so the tests that do not rebuild one can still run
        // the check on it.
        makeParcel();
    }

    void makeParcel()
    {
        // Each call takes a new parcel from colPolygons and points the fixture at it, so the edits
        // from one case are never seen by the next.
        parcel = project->colPolygons.Add();
        parcel->SC_NomUch = "0001";
        parcel->AD_AdressUch4_PrNazva = "Лісова";
        parcel->AD_AdressUch5_NomBud = "12";
        // The street and building fields are set before the block is first built, so its address
        // comes from them. fillLeaves then gives "1" to every leaf, which leaves the unedited case
        // with no findings.
        fillLeaves(parcel->ParcelInfo(), QStringLiteral("1"));
    }

    // "key;error;status|text", the key "P" for the parcel's own and "Root" for the quarter's.
    QStringList parcelFindings()
    {
        QStringList lines;
        for (const QString& line : take()) {
            // The part before the first '|' splits as "id;error;status;kind"; value() returns an
            // empty string for a missing part, so a short key fails the check on the next line and
            // does not crash.
            QStringList key = line.section('|', 0, 0).split(';');
            EXPECT_EQ(key.value(3), QStringLiteral("Участок"));
            EXPECT_EQ(line.section('|', 1, 1), parcel->SC_NomUch);
            // Only the parcel's own id becomes "P", while quarter keys stay "Root". For example,
            // "<Pol_ID>;101;1;Участок|0001|text" becomes "P;101;1|text".
            if (key.value(0) == parcel->Pol_ID) key[0] = "P";
            // mid(0, 3) drops the kind, and section('|', 2) with no end keeps everything after the
            // second '|', including any further '|' in the text.
            lines << key.mid(0, 3).join(';') + '|' + line.section('|', 2);
        }
        return lines;
    }

    std::shared_ptr<mPolygon> parcel;
};

TEST_F(PolygonXmlChecksTest, TheBlockReportsByItsBranchesAndTheRegionAndDistrictLeadToTheQuarter)
{
    struct Case {
        void (*prepare)(mPolygon&);
        std::vector<XmlEdit> edits;
        QStringList expected;
    };
    using E = XmlEdit;
    const auto none = [](mPolygon&) {};
    const Case cases[] = {
        {none, {}, {}},
        // Without a location neither its parts nor the address are looked at.
        {none, {{E::Remove, ".//ParcelLocationInfo"}}, {"P;101;1|Отсутствует месторасположение участка"}},
        {none, {{E::Empty, ".//Region"}, {E::Remove, ".//District"}},
         {"Root;101;1|Не указана область", "Root;102;1|Отсутствует район"}},
        {none, {{E::Empty, ".//Settlement"}}, {"P;2;1|Не указан населенный пункт или сельский совет"}},
        {none, {{E::Remove, ".//ParcelLocation"}}, {"P;105;1|Отсутствует принадлежность к населенному пункту"}},
        {none, {{E::Empty, ".//ParcelLocation"}}, {"P;105;1|Не указана принадлежность к населенному пункту"}},
        {none, {{E::Empty, ".//ParcelLocation"}, {E::Add, ".//ParcelLocation", "Urban", ""}}, {}},
        {none, {{E::Empty, ".//ParcelLocation"}, {E::Add, ".//ParcelLocation", "Rural", ""}}, {}},
        {none, {{E::Remove, ".//ParcelAddress"}}, {"P;3;1|Отсутствует адрес участка"}},
        {none, {{E::Empty, ".//ParcelAddress/Building"}, {E::Remove, ".//StreetType"}},
         {"P;104;1|Отсутствует тип проезда", "P;4;1|Не введен номер участка/дома"}},
        // The block is checked as it stands, not as the IN4 fields would make it.
        {[](mPolygon& p) { p.AD_AdressUch5_NomBud.clear(); }, {}, {}},
        {none, {{E::Remove, ".//CategoryPurposeInfo"}}, {"P;101;1|Отсутствует категория земель"}},
        {none, {{E::Empty, ".//Category"}, {E::Remove, ".//Use"}},
         {"P;110;1|Не указана категория земель", "P;111;1|Отсутствует код целевого использования"}},
        {none, {{E::Remove, ".//OwnershipInfo"}}, {"P;112;1|Отсутствует форма собственности"}},
        {none, {{E::Empty, ".//OwnershipInfo/Code"}}, {"P;112;1|Не указана форма собственности"}},
    };
    for (const Case& c : cases) {
        // A new parcel and block for each case, so the edits of earlier cases do not build up.
        makeParcel();
        c.prepare(*parcel);
        for (const XmlEdit& edit : c.edits) applyEdit(parcel->ParcelInfo(), edit);
        // The check runs on the block after the edits; prepare changed only IN4 fields, and the
        // block is not rebuilt from them.
        parcel->SemantikTestXML();
        EXPECT_EQ(parcelFindings(), c.expected) << (c.edits.empty() ? "complete" : c.edits.front().path);
    }
}

// A save leaves the first parcel's block in the document, after the executor's address:
// the parcel's own empty location is still what is checked.
TEST_F(PolygonXmlChecksTest, ABlockLeftInTheDocumentIsCheckedOnItsOwnData)
{
    // The document already holds a filled region, district, settlement and building in
    // AdditionalPart/Address. The test proves those values are not taken in place of the parcel's
    // emptied ones.
    ASSERT_TRUE(project->mDOMDocument.loadBytes(
        "<UkrainianCadastralExchangeFile><AdditionalPart><Address><Region>Київська</Region><District>Броварський</District>"
        "<Settlement>Бровари</Settlement><Building>5</Building></Address></AdditionalPart>"
        "<InfoPart><CadastralZoneInfo><CadastralQuarters><CadastralQuarterInfo><Parcels/></CadastralQuarterInfo>"
        "</CadastralQuarters></CadastralZoneInfo></InfoPart></UkrainianCadastralExchangeFile>"));
    const XmlElem parcels = XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//Parcels"));
    // Putting the parcel's block under Parcels places it inside the document, as a save would. The
    // edits below then change the element that now sits in the document.
    ASSERT_TRUE(XmlOps::appendChild(parcels, parcel->ParcelInfo()));
    // The parcel's own location and building are emptied, not removed. The expected texts
    // therefore say "not given" for each, even though the document's other Address has all four.
    for (const char* path : {".//Region", ".//District", ".//Settlement", ".//ParcelAddress/Building"}) applyEdit(parcel->ParcelInfo(), {XmlEdit::Empty, path});
    parcel->SemantikTestXML();
    EXPECT_EQ(parcelFindings(), (QStringList{"Root;101;1|Не указана область", "Root;102;1|Не указан район",
                                             "P;2;1|Не указан населенный пункт или сельский совет",
                                             "P;4;1|Не введен номер участка/дома"}));
}

// The IN4 run marks the parcel; the XML run clears its flags and mark.
TEST_F(PolygonXmlChecksTest, TheXmlRunUnmarksAParcelTheIn4RunMarked)
{
    // The IN4 check must mark the parcel first; otherwise a cleared mark after the XML run would
    // prove nothing.
    parcel->SemantikTest();
    ASSERT_TRUE(parcel->ErrObj);
    parcel->SemantikTestXML();
    EXPECT_FALSE(parcel->ErrObj);
    // Every entry of ErrFlags must be false after the XML run, not only ErrObj.
    EXPECT_EQ(std::count(parcel->ErrFlags.begin(), parcel->ErrFlags.end(), true), 0);
}

}  // namespace
