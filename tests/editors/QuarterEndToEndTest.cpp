/*
 * Opens a copy of the complete exchange file through File > Open, edits the quarter's cadastral
 * zone, quarter number, coordinate system and executor fields in the quarter editor, then saves
 * and reads the file back. Each edit is then checked either on the reopened project's members or
 * by XPath in its XML document.
 */
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/xml/LoadingXML.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "platform/xml/XmlOps.h"
#include "shell/FileCommands.h"
#include "support/XmlSaveFixture.h"
#include "tree/mTreManipulate.h"

namespace {

// File > Open of an exchange file, the quarter and its executor edited in the quarter
// editor, File > Save, and the file read again: the schema still holds and the edits are there.
class QuarterEndToEndTest : public PanelEndToEndFixture {
protected:
    // Looks controls up by object name in the quarter editor's form only, so names used by other
    // editors cannot be picked up by mistake.
    template <class Control>
    Control* control(const QString& name)
    {
        return PanelEndToEndFixture::control<Control>(AttributePanel::Editor::Kvartal, name);
    }
};

TEST_F(QuarterEndToEndTest, AnEditedQuarterIsSavedValidAndReadBack)
{
    const QString file = path(QStringLiteral("Квартал.xml"));
    // The test writes over this copy, never over the shared test data file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), file));
    // Gives the owner write access so the later save can overwrite the copy, whatever permissions
    // it got from its source.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    // The answer must be queued before Open, which asks for the file name through the prompts.
    prompts.answerFile(file);
    commands.Open();
    ASSERT_TRUE(app().curProj);
    click(QStringLiteral("Root"));
    auto* zone = control<QLineEdit>(QStringLiteral("SDTCadastrZone"));
    ASSERT_EQ(zone->text(), QStringLiteral("01"));
    zone->setText(QStringLiteral("02"));
    control<QLineEdit>(QStringLiteral("BCTCadastrKvartal"))->setText(QStringLiteral("013"));
    auto* system = control<jTComboD>(QStringLiteral("CS1CsystKoord"));
    // A negative index means the list has no row with this code, and the test stops there.
    const int sc63 = system->findData(QStringLiteral("2"));
    ASSERT_GE(sc63, 0);
    system->setCurrentIndex(sc63);
    // setCurrentIndex alone does not emit activated in Qt, so the signal the editor reacts to is
    // raised by hand.
    emit system->activated(sc63);
    control<QLineEdit>(QStringLiteral("CS2TsystKoordParam"))->setText(QStringLiteral("с"));
    control<QLineEdit>(QStringLiteral("txtExec(5)"))->setText(QStringLiteral("7777"));
    control<QLineEdit>(QStringLiteral("txtExec(6)"))->setText(QStringLiteral("1234567890"));
    control<QLineEdit>(QStringLiteral("txtExec(8)"))->setText(QStringLiteral("Київська"));
    // A null result means the save or the reading back failed.
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->SD_ZonaCadastr, QStringLiteral("02"));
    EXPECT_EQ(reopened->BC_KvartalCadastr, QStringLiteral("013"));
    EXPECT_EQ(reopened->CS_Systkoord1Kod, QStringLiteral("2"));
    // The stored parameter is the capital letter 'C', not the lowercase letter typed into the
    // field.
    EXPECT_EQ(reopened->CS_Systkoord2Param, QStringLiteral("C"));
    // Reads the text of the first node that matches an XPath anywhere in the reopened document.
    const auto at = [&reopened](const char* path) {
        return XmlOps::text(XmlOps::selectSingle(reopened->mDOMDocument.root(), QString::fromUtf8(path)));
    };
    EXPECT_EQ(at("//License/LicenseNumber"), QStringLiteral("7777"));
    EXPECT_EQ(at("//Executor/TaxNumber"), QStringLiteral("1234567890"));
    // EDRPOU was not typed, so the executor is expected to have no EDRPOU text at all.
    EXPECT_EQ(at("//Executor/EDRPOU"), QString());
    // Only the region's name was typed, and the saved file holds it followed by 'область'.
    EXPECT_EQ(at("//Executor/Address/Region"), QStringLiteral("Київська область"));
}

}  // namespace
