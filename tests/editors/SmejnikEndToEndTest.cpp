#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/FileCommands.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "editors/SemXml.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/xml/LoadingXML.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "PanelEndToEndFixture.h"
#include "tree/mTreManipulate.h"

namespace {

// File > Open of an exchange file, the adjacent parcel's proprietor edited in its editor,
// File > Save, and the file read again: the schema still holds and the values are there.
class SmejnikEndToEndTest : public PanelEndToEndFixture {
protected:
    template <class Control>
    Control* control(const QString& name)
    {
        return panel->form(AttributePanel::Editor::Smejnik)->findChild<Control*>(name);
    }
};

TEST_F(SmejnikEndToEndTest, AnEditedProprietorIsSavedValidAndReadBack)
{
    const QString file = path(QStringLiteral("Квартал.xml"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), file));
    prompts.answerFile(file);
    commands.Open();
    ASSERT_TRUE(app().curProj);
    const auto adjacent = app().curProj->colSmejnik.Item(1);
    ASSERT_TRUE(adjacent);
    click(adjacent->Smj_ID);
    auto* name = control<QLineEdit>(QStringLiteral("txtSmejnik(0)"));
    ASSERT_EQ(name->text(), QStringLiteral("Бондар Ганна Іванівна Марія"));

    name->setText(QStringLiteral("Коваль Петро Іванович"));
    control<QLineEdit>(QStringLiteral("txtSmejnik(1)"))->setText(QStringLiteral("1234567890"));
    control<QLineEdit>(QStringLiteral("txtSmejnik(2)"))->setText(QStringLiteral("3222486201:01:012:0099"));
    control<MaskEdBox>(QStringLiteral("mskPassportIssuedDate"))->setText(QStringLiteral("12.05.2001"));
    control<jTComboD>(QStringLiteral("jTSmejnik(1)"))->setText(QStringLiteral("Житомирська"));
    prompts.clear();
    commands.Save();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shown().front().text.toStdString();

    const auto errors = schemaErrors(file);
    ASSERT_TRUE(errors) << "xmllint or the schema is missing";
    EXPECT_EQ(errors->join(u'\n').toStdString(), "");

    LoadingXML loader;
    XmlOpening reader{loader};
    const auto reopened = reader.OpenXml(file);
    ASSERT_TRUE(reopened);
    const auto read = reopened->colSmejnik.Item(1);
    ASSERT_TRUE(read);
    const auto at = [&read](const char* path) { return SemXml::text(read->AdjacentUnitInfo, path).value_or("<none>"); };
    EXPECT_EQ(at("CadastralNumber"), QStringLiteral("3222486201:01:012:0099"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/LastName"), QStringLiteral("Коваль"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/FirstName"), QStringLiteral("Петро"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/MiddleName"), QStringLiteral("Іванович"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/TaxNumber"), QStringLiteral("1234567890"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportIssuedDate"), QStringLiteral("2001-05-12"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportSeries"), QStringLiteral("СН"));
    EXPECT_EQ(at(".//Address/Region"), QStringLiteral("Житомирська область"));
}

}  // namespace
