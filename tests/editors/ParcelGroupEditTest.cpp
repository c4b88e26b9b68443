/*
 * Tests group editing. SetUp adds three parcels, each with its own term, area and perimeter, a
 * shared assessor name and the full info block. It then reads a merged mPolygon into the editor
 * with the group flag set; the merged parcel holds only that shared name. writeAll writes the
 * editor back into each member with the same flag. Each test changes some controls before writeAll
 * and checks two things: changed values reach all three members, and everything left untouched
 * keeps each member's own value, including the XML places and the numbers.
 */
#include <gtest/gtest.h>

#include "ParcelEditorFixture.h"

namespace {

// Three parcels of their own values, shown together through a merged parcel that holds
// what they share (as the tree builds it) and written back one by one.
class ParcelGroupEditTest : public ParcelEditorFixture {
protected:
    void SetUp() override
    {
        ParcelEditorFixture::SetUp();
        for (int index = 0; index < 3; ++index) {
            // Numbers are 0120000, 0120001 and 0120002; the fixture's own parcel 0120034 is also
            // in the project but is never written here.
            auto member = addParcel(QStringLiteral("012000%1").arg(index), kFullInfo);
            member->PV_UmovaStrokNad2_Termin = QStringLiteral("термін %1").arg(index);
            member->TM_OcenkaDen4_Pib = QStringLiteral("Оцінювач");
            // Areas are 1, 2 and 3 and perimeters 100, 101 and 102, so a stray write of one shown
            // value to all members would show up as equal numbers.
            member->AS_PlosadUch = 1 + index;
            member->PS_PerimetrUch = 100 + index;
            members.push_back(member);
        }
        // The other fields of merged stay default, so the editor shows them empty; only the
        // assessor name is shared.
        merged.TM_OcenkaDen4_Pib = QStringLiteral("Оцінювач");
        start();
        // The form is shown directly because merged is not in the project, so there is no tree
        // node to click.
        panel->ShowSemForm(AttributePanel::Editor::ZemDil);
        // This read sets the values that writeAll compares against; the last test checks which
        // controls it leaves a stored shown value on.
        panel->ReadSemDilanka(merged, true);
    }

    void writeAll()
    {
        // Each member is written in turn from the same controls, with the same group flag as the
        // read.
        for (const auto& member : members) panel->WriteSemDilanka(*member, true);
    }

    mPolygon merged;
    std::vector<std::shared_ptr<mPolygon>> members;
};

// With no control touched, each member keeps its own term, area, purpose and location, and
// StreetType stays empty as SetUp left it.
TEST_F(ParcelGroupEditTest, NothingChangedWritesNothing)
{
    writeAll();
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(members[index]->PV_UmovaStrokNad2_Termin, QStringLiteral("термін %1").arg(index));
        EXPECT_DOUBLE_EQ(members[index]->AS_PlosadUch, 1 + index);
        EXPECT_EQ(xml(*members[index], "//Purpose"), QStringLiteral("02.01"));
        EXPECT_EQ(locationChildren(*members[index]), QStringLiteral("Urban_Rural"));
        EXPECT_EQ(members[index]->StreetType, QString());
    }
}

// A change counts by exact text: a case-only change is written too.
TEST_F(ParcelGroupEditTest, AChangedFieldReachesEveryParcelAndNothingElse)
{
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {{"PV2TTermin", "5 років"}, {"TM4TMonyPIB", "оцінювач"}};
    // The cases run one after another in a single test, so the second write happens with the first
    // case's text still in its control.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        text(QString::fromUtf8(c.control))->setText(QString::fromUtf8(c.typed));
        writeAll();
        for (const auto& member : members) {
            // Picks the member field that the control of this case writes.
            const QString& stored = QString::fromUtf8(c.control) == u"PV2TTermin" ? member->PV_UmovaStrokNad2_Termin
                                                                                  : member->TM_OcenkaDen4_Pib;
            EXPECT_EQ(stored, QString::fromUtf8(c.typed));
            // The parcel number is not rewritten from the merged view, which has no number.
            EXPECT_EQ(member->SC_NomUch.left(3), QStringLiteral("012"));
        }
        // The third member's perimeter stays 102 because the perimeter was not edited in these
        // cases.
        EXPECT_DOUBLE_EQ(members[2]->PS_PerimetrUch, 102);
    }
}

// The XML places are written only when changed in the group view.
TEST_F(ParcelGroupEditTest, XmlValuesAreWrittenOnlyWhenChanged)
{
    // Only the location and the street type change; Category, Purpose and the ownership Code must
    // keep kFullInfo's values.
    combo(QStringLiteral("jTCParcelLocation"))->setCode(QStringLiteral("Rural"));
    text(QStringLiteral("AD2TNazProezd(1)"))->setText(QStringLiteral("пров."));
    writeAll();
    for (const auto& member : members) {
        EXPECT_EQ(locationChildren(*member), QStringLiteral("Rural"));
        EXPECT_EQ(xml(*member, "//StreetType"), QStringLiteral("пров."));
        // The street type reaches the member's own field as well as its XML block.
        EXPECT_EQ(member->StreetType, QStringLiteral("пров."));
        EXPECT_EQ(xml(*member, "//Category"), QStringLiteral("100"));
        EXPECT_EQ(xml(*member, "//Purpose"), QStringLiteral("02.01"));
        EXPECT_EQ(xml(*member, "//OwnershipInfo/Code"), QStringLiteral("100"));
    }
}

// An area that is no number keeps each parcel's area; the other edits still reach them all.
TEST_F(ParcelGroupEditTest, ABadAreaKeepsTheAreasAndTheOtherEditsGoOn)
{
    // "12 га" is not a number, so each member keeps its own area (1, 2 or 3). "250,5" on the next
    // line is read with a comma decimal and reaches all members as 250.5.
    text(QStringLiteral("ASTDAreaDil"))->setText(QStringLiteral("12 га"));
    text(QStringLiteral("PSTDPerimDil"))->setText(QStringLiteral("250,5"));
    text(QStringLiteral("txtMO(4)"))->setText(QStringLiteral("1000"));
    combo(QStringLiteral("CategoryZemel"))->setCode(QStringLiteral("200"));
    writeAll();
    for (int index = 0; index < 3; ++index) {
        EXPECT_DOUBLE_EQ(members[index]->AS_PlosadUch, 1 + index);
        EXPECT_DOUBLE_EQ(members[index]->PS_PerimetrUch, 250.5);
        EXPECT_EQ(members[index]->MO_Zastava4_SummaZast, QStringLiteral("1000"));
        EXPECT_EQ(xml(*members[index], "//Category"), QStringLiteral("200"));
    }
}

TEST_F(ParcelGroupEditTest, TheGroupReadKeepsShownValuesAsTagsButNoneForXmlOrParts)
{
    // For the area, the stored Tag equals the text shown after the group read.
    EXPECT_EQ(text(QStringLiteral("ASTDAreaDil"))->property("Tag").toString(), text(QStringLiteral("ASTDAreaDil"))->text());
    EXPECT_EQ(text(QStringLiteral("TM4TMonyPIB"))->property("Tag").toString(), QStringLiteral("Оцінювач"));
    // The category combo's Tag names its XML place rather than holding a read value.
    EXPECT_EQ(combo(QStringLiteral("CategoryZemel"))->property("Tag").toString(), QStringLiteral("Category"));
    // The parcel part has an empty Tag after the group read.
    EXPECT_EQ(part(6)->property("Tag").toString(), QString());
}

}  // namespace
