/*
 * Runs one end-to-end scenario. A complete exchange file is opened and the first parcel is edited
 * through named editor controls. An adjacent node is then clicked so the edits are written back.
 * The project is saved through SaveAs twice: first to an IN4 file, which is checked as decoded
 * text, and then to an XML file, which is reopened so its parcel's ParcelInfo and members can be
 * checked.
 */
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "editors/SemXml.h"
#include "model/mPolygon.h"
#include "platform/text/Cp1251.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

// File > Open of an exchange file, a parcel edited in its editor and left for another
// node, then saved as IN4 and as XML: the edits are in both and the XML stays valid.
class ParcelEndToEndTest : public PanelEndToEndFixture {
protected:
    template <class Control>
    Control* control(const char* name)
    {
        // A missing control is reported as a non-fatal failure that names it.
        auto* found = PanelEndToEndFixture::control<Control>(AttributePanel::Editor::ZemDil, QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(ParcelEndToEndTest, AnEditedParcelIsSavedAsIn4AndValidXml)
{
    openComplete();
    ASSERT_TRUE(app().curProj);
    const auto parcel = app().curProj->colPolygons.Item(1);
    ASSERT_TRUE(parcel);
    click(parcel->Pol_ID);
    EXPECT_EQ(app().curSemForm, panel->form(AttributePanel::Editor::ZemDil));
    EXPECT_EQ(control<QLineEdit>("AD2TNazProezd(1)")->text(), QStringLiteral("вулиця"));

    control<QLineEdit>("AD3TBud")->setText(QStringLiteral("15"));
    control<QLineEdit>("LETOr(1)")->setText(QStringLiteral("Орендар Іван"));
    control<QLineEdit>("AD2TNazProezd(1)")->setText(QStringLiteral("провулок"));
    control<jTComboD>("jTCParcelLocation")->setCode(QStringLiteral("Urban"));
    // Leaving the parcel for another node is what writes the edited controls into it; the check on
    // the building number below depends on this.
    click(app().curProj->colSmejnik.Item(1)->Smj_ID);
    EXPECT_EQ(parcel->AD_AdressUch5_NomBud, QStringLiteral("15"));

    // Answers left from opening the file are dropped so they do not feed this save.
    prompts.clear();
    prompts.answerFile(path(QStringLiteral("Квартал.in4")), 2);
    commands.SaveAs();
    QFile in4(path(QStringLiteral("Квартал.in4")));
    ASSERT_TRUE(in4.open(QIODevice::ReadOnly));
    // The IN4 bytes are decoded from Windows-1251 before the Cyrillic lessee name is searched for.
    const QString in4Text = Cp1251::decode(in4.readAll());
    EXPECT_TRUE(in4Text.contains(QStringLiteral("Орендар Іван")));
    // The building number must appear as a comma-delimited field inside the AD attribute, for
    // example AD="…,15,…".
    EXPECT_TRUE(in4Text.contains(QRegularExpression(QStringLiteral("AD=\"[^\"]*,15,"))));

    const QString xmlFile = path(QStringLiteral("Копія.xml"));
    prompts.answerFile(xmlFile, 1);
    commands.SaveAs();
    const auto reopened = validAndReopened(xmlFile);
    ASSERT_TRUE(reopened);
    // All the checks below read the project reopened from the written XML, not the project that
    // was edited.
    const auto read = reopened->colPolygons.Item(1);
    ASSERT_TRUE(read);
    const auto at = [&read](const char* where) { return SemXml::text(read->ParcelInfo(), where).value_or("<none>"); };
    EXPECT_EQ(at("//ParcelAddress/StreetType"), QStringLiteral("провулок"));
    EXPECT_EQ(at("//ParcelAddress/Building"), QStringLiteral("15"));
    EXPECT_TRUE(SemXml::find(read->ParcelInfo(), QStringLiteral("//ParcelLocation/Urban")));
    EXPECT_EQ(read->AD_AdressUch5_NomBud, QStringLiteral("15"));
}

}  // namespace
