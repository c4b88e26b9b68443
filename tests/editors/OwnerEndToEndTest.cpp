/*
 * Runs the owner editor against a whole exchange file. The test opens the complete file, shows one
 * owner through the tree, edits its name, share, additional data and first grounds document, then
 * saves through the fixture, which checks the result against the schema and reopens it. The
 * reopened project's owner is then checked field by field in its XML and its "|"-joined grounds
 * fields.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "editors/SemXml.h"
#include "model/mOwner.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

class OwnerEndToEndTest : public PanelEndToEndFixture {
protected:
    // Fixes the editor to the owner editor, so the tests pass only a control's name.
    template <class Control>
    Control* control(const char* name)
    {
        return PanelEndToEndFixture::control<Control>(AttributePanel::Editor::ZemVla, QLatin1String(name));
    }
};

// An owner of the complete exchange file edited in its editor and saved: the file holds
// the edits and still meets the schema.
TEST_F(OwnerEndToEndTest, AnEditedOwnerIsSavedValidAndReadBack)
{
    const QString file = openComplete();
    ASSERT_TRUE(app().curProj);
    const auto owner = app().curProj->colOwners.Item(1);
    ASSERT_TRUE(owner);
    // Mode 4 lists owners under their group in the tree, so the owner's node exists to be clicked.
    app().treeMode = 4;
    tree().Refresh();
    click(owner->Vl_ID);
    // Confirms the owner editor is the one shown before its controls are edited; otherwise the
    // edits would go to controls no save reads.
    ASSERT_EQ(qobject_cast<SemForm*>(app().curSemForm.data())->caption(), QStringLiteral("Власник"));
    const QString name = control<QLineEdit>("NMTVladName")->text();
    // A non-empty name shows the owner was loaded from the file with data.
    ASSERT_FALSE(name.isEmpty());

    control<QLineEdit>("NMTVladName")->setText(QStringLiteral("Ткаченко Олена Петрівна"));
    control<QLineEdit>("VPTVlDolaVlasn")->setText(QStringLiteral("1/4"));
    control<QPlainTextEdit>("txtAdditionalInfo")->setPlainText(QStringLiteral("Спадкоємець"));
    control<jTComboD>("jTxtApprovalAuthority")->setText(QStringLiteral("Гатненська сільська рада"));
    control<QLineEdit>("jTxtDocumentNumber")->setText(QStringLiteral("77"));
    control<MaskEdBox>("mskDocumentDate")->setText(QStringLiteral("03.04.2005"));
    // A null project means the save, the schema check or the reopening failed.
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    std::shared_ptr<mOwner> read;
    // The owner is found by its new last name, so finding it at all proves the name edit reached
    // the file.
    for (const auto& each : reopened->colOwners)
        if (each->NM_PibVlasn.contains(QStringLiteral("Ткаченко"))) read = each;
    ASSERT_TRUE(read) << "no owner with the new name";
    const auto at = [&read](const char* path) { return SemXml::text(read->ProprietorInfo(), path).value_or("<none>"); };
    // The full name is split into its parts, and the share "1/4" into a numerator and a
    // denominator.
    EXPECT_EQ(at("//FullName/LastName"), QStringLiteral("Ткаченко"));
    EXPECT_EQ(at("//FullName/MiddleName"), QStringLiteral("Петрівна"));
    EXPECT_EQ(at("//ParcelPart/Part/Numerator"), QStringLiteral("1"));
    EXPECT_EQ(at("//ParcelPart/Part/Denominator"), QStringLiteral("4"));
    // The owner has two grounds documents: the edits went into the first.
    EXPECT_EQ(read->PZO_PidstNad3_NomRih.split(u'|').first(), QStringLiteral("77"));
    // Each grounds field holds one "|"-separated entry per document, so element 0 belongs to the
    // first document.
    EXPECT_EQ(read->PZO_PidstNad2_Data.split(u'|').first(), QStringLiteral("03.04.2005"));
    EXPECT_EQ(read->PZO_Dop.split(u'|').first(), QStringLiteral("Гатненська сільська рада"));
}

}  // namespace
