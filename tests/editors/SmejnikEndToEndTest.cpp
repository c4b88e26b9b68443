/*
 * Opens the complete exchange file, edits the first adjacent parcel's proprietor in the adjacency
 * editor and saves the file. Reading the file back must show the name split into its three parts,
 * along with the new tax number, cadastral number, passport date and region. It checks the whole
 * path from editor boxes through the adjacency's AdjacentUnitInfo block to the saved file.
 */
#include <QLineEdit>
#include <gtest/gtest.h>

#include "editors/SemXml.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "PanelEndToEndFixture.h"
#include "tree/mTreManipulate.h"

namespace {

// Each control it hands out belongs to the adjacency editor of the shared panel.
class SmejnikEndToEndTest : public PanelEndToEndFixture {
protected:
    template <class Control>
    Control* control(const QString& name)
    {
        return PanelEndToEndFixture::control<Control>(AttributePanel::Editor::Smejnik, name);
    }
};

TEST_F(SmejnikEndToEndTest, AnEditedProprietorIsSavedValidAndReadBack)
{
    const QString file = openComplete();
    ASSERT_TRUE(app().curProj);
    const auto adjacent = app().curProj->colSmejnik.Item(1);
    ASSERT_TRUE(adjacent);
    click(adjacent->Smj_ID);
    auto* name = control<QLineEdit>(QStringLiteral("txtSmejnik(0)"));
    // The file's name has four words, while the name typed below has three, so the split into
    // parts is tested on a new value.
    ASSERT_EQ(name->text(), QStringLiteral("Бондар Ганна Іванівна Марія"));

    name->setText(QStringLiteral("Коваль Петро Іванович"));
    control<QLineEdit>(QStringLiteral("txtSmejnik(1)"))->setText(QStringLiteral("1234567890"));
    control<QLineEdit>(QStringLiteral("txtSmejnik(2)"))->setText(QStringLiteral("3222486201:01:012:0099"));
    // The date is typed as dd.MM.yyyy, so 12.05.2001 must come back as 2001-05-12.
    control<MaskEdBox>(QStringLiteral("mskPassportIssuedDate"))->setText(QStringLiteral("12.05.2001"));
    control<jTComboD>(QStringLiteral("jTSmejnik(1)"))->setText(QStringLiteral("Житомирська"));
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    const auto read = reopened->colSmejnik.Item(1);
    ASSERT_TRUE(read);
    const auto at = [&read](const char* path) { return SemXml::text(read->AdjacentUnitInfo(), path).value_or("<none>"); };
    EXPECT_EQ(at("CadastralNumber"), QStringLiteral("3222486201:01:012:0099"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/LastName"), QStringLiteral("Коваль"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/FirstName"), QStringLiteral("Петро"));
    // With three words, the third goes whole into MiddleName.
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/MiddleName"), QStringLiteral("Іванович"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/TaxNumber"), QStringLiteral("1234567890"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportIssuedDate"), QStringLiteral("2001-05-12"));
    // The series was not typed here, so this checks a value left alone while the proprietor around
    // it was rewritten.
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportSeries"), QStringLiteral("СН"));
    // Only 'Житомирська' was typed, and the file stores it with 'область' after it.
    EXPECT_EQ(at(".//Address/Region"), QStringLiteral("Житомирська область"));
}

}  // namespace
