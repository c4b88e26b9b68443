/*
 * Opens the complete exchange file and edits the first document in the documentation editor:
 * approval, registration authority and, if asked, the expertise. A click on an adjacent node
 * writes the edits back, the file is saved and reopened, and the values are read from the first
 * parcel's ParcelInfo. One test leaves the expertise untouched and expects no Expertise element.
 * The other fills it in and checks it is stored under the name the schema uses.
 */
#include <QFile>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "editors/SemXml.h"
#include "model/mDocument.h"
#include "model/mPolygon.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

// File > Open of the complete exchange file, its document edited in the documentation
// editor and left for another node, File > Save: the edits are in the file, the approval
// too although the document's basis still holds what was read, and the file still passes
// the schema.
class TehDocEndToEndTest : public PanelEndToEndFixture {
protected:
    // A missing control is reported with its name, but the null pointer is still returned, so the
    // next call on it will stop the test.
    template <class Control>
    Control* control(const char* name)
    {
        auto* found = PanelEndToEndFixture::control<Control>(AttributePanel::Editor::TehDoc, QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The document opened in its editor, edited, and written back by a click elsewhere.
    void editDocument(bool withExpertise)
    {
        // The document's checks below rely on the file's first document and its parcel, so the
        // project must be open first.
        ASSERT_TRUE(app().curProj);
        const auto document = app().curProj->colDocuments.Item(1);
        ASSERT_TRUE(document);
        click(document->Doc_ID);
        // Clicking the document must make the documentation editor the current form, otherwise the
        // controls edited below would not be the ones written back.
        ASSERT_EQ(app().curSemForm, panel->form(AttributePanel::Editor::TehDoc));
        EXPECT_EQ(panel->form(AttributePanel::Editor::TehDoc)->caption(), QStringLiteral("Документація"));
        EXPECT_EQ(control<QLineEdit>("txtApprovalAuthority")->text(), QStringLiteral("Гатненська сільська рада"));
        // The complete file holds three document list entries for this document.
        EXPECT_EQ(control<QTreeWidget>("lstVDocumentList")->topLevelItemCount(), 3);
        control<QLineEdit>("txtApprovalAuthority")->setText(QStringLiteral("Гатненська рада"));
        control<QLineEdit>("txtRegistrationAuthority")->setText(QStringLiteral("Держгеокадастр"));
        // The approval the file was read with is also the first document's basis.
        EXPECT_EQ(control<QLineEdit>("txtApprovalNumber")->text(), QStringLiteral("123"));
        control<QLineEdit>("txtApprovalNumber")->setText(QStringLiteral("124/2"));
        control<MaskEdBox>("mskApprovalDate")->setText(QStringLiteral("06.05.2012"));
        control<QLineEdit>("txtApprovalDocument")->setText(QStringLiteral("Розпорядження голови"));
        // With false, no expertise control is touched, which is why the save must leave out the
        // whole Expertise element.
        if (withExpertise) {
            control<jTComboD>("ExpertiseRequired")->setCode(QStringLiteral("1"));
            control<QLineEdit>("txtExpertiseAuthority")->setText(QStringLiteral("Головне управління"));
            control<jTComboD>("ExpertOpinion")->setCode(QStringLiteral("2"));
            control<MaskEdBox>("mskExpertiseDate")->setText(QStringLiteral("03.07.2011"));
            control<QLineEdit>("txtExpertiseNumber")->setText(QStringLiteral("55"));
        }
        // The click moves to the first adjacent node, which makes the editor write the document
        // back before the save.
        click(app().curProj->colSmejnik.Item(1)->Smj_ID);
    }

    static QString at(const std::shared_ptr<mProj>& project, const char* path)
    {
        const auto parcel = project->colPolygons.Item(1);
        return SemXml::text(parcel->ParcelInfo(), QString::fromUtf8(path)).value_or(QStringLiteral("<none>"));
    }
};

TEST_F(TehDocEndToEndTest, AnEditedDocumentIsSavedWithoutAnEmptyExpertise)
{
    const QString file = openComplete();
    editDocument(false);
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(at(reopened, "//ApprovalInfo/ApprovalAuthority"), QStringLiteral("Гатненська рада"));
    EXPECT_EQ(at(reopened, "//RegistrationData/RegistrationAuthority"), QStringLiteral("Держгеокадастр"));
    EXPECT_EQ(at(reopened, "//ApprovalInfo/ApprovalNumber"), QStringLiteral("124/2"));
    // The date typed as 06.05.2012 is stored as 2012-05-06.
    EXPECT_EQ(at(reopened, "//ApprovalInfo/ApprovalDate"), QStringLiteral("2012-05-06"));
    EXPECT_EQ(at(reopened, "//ApprovalInfo/ApprovalDocument"), QStringLiteral("Розпорядження голови"));
    EXPECT_EQ(at(reopened, "//Expertise"), QStringLiteral("<none>"));
}

TEST_F(TehDocEndToEndTest, AFilledExpertiseIsSavedUnderTheSchemasName)
{
    const QString file = openComplete();
    editDocument(true);
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(at(reopened, "//Expertise/ExpertiseAuthority"), QStringLiteral("Головне управління"));
    // 03.07.2011 typed becomes 2011-07-03 in the file.
    EXPECT_EQ(at(reopened, "//Expertise/ExpertiseDate"), QStringLiteral("2011-07-03"));
    // The list's code, not its shown text, is what gets stored.
    EXPECT_EQ(at(reopened, "//Expertise/ExpertOpinion"), QStringLiteral("2"));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The raw bytes are also searched for the authority tag spelled with the escaped bytes used
    // here, which must not appear in the saved file.
    EXPECT_FALSE(bytes.contains("Expertise\xD0\x90uthority"));
}

}  // namespace
