#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "editors/PanelEndToEndFixture.h"
#include "model/mProj.h"
#include "platform/ui/gui/jTComboD.h"
#include "platform/xml/XmlOps.h"

// Files written by other programs carry the codes the published IN4 format lists; opened
// here, the editors' lists show each code's title, not the bare code.

namespace {

using Editor = AttributePanel::Editor;

class PublishedCodesInEditorsTest : public PanelEndToEndFixture {
protected:
    QString listText(Editor editor, const char* name)
    {
        const auto* list = control<jTComboD>(editor, QString::fromUtf8(name));
        EXPECT_TRUE(list) << name;
        return list ? list->Text() : QString();
    }
};

// One code of each list of the format description, as its example file carries them.
TEST_F(PublishedCodesInEditorsTest, EachListShowsTheTitleOfThePublishedCode)
{
    const QString file = path(QStringLiteral("Квартал.in4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/dicts/published-codes.in4"), file));
    prompts.answerFile(file);
    commands.Open();
    const auto project = app().curProj;
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colPolygons.Count(), 1);

    const struct {
        const char* key;  // the node to click: "Root", or the first parcel, owner, document
        Editor editor;
        const char* list;
        const char* section;
        const char* title;
    } cases[] = {
        {"Root", Editor::Kvartal, "CS1CsystKoord", "CS.1 2", "СК-63"},
        {"Root", Editor::Kvartal, "HSCsystvisot", "HS 1", "Балтійська"},
        {"P", Editor::ZemDil, "PV1CRejPrava", "PV.1 ВЛ", "Право власності на земельну ділянку"},
        {"P", Editor::ZemDil, "TM1CMonyTip", "TM.1 Н", "Нормативна"},
        {"P", Editor::ZemDil, "LM2CTermin", "LM.2 П", "постійний"},
        {"P", Editor::ZemDil, "LS2CObmTip", "LS.2 З", "згідно з законом"},
        {"P", Editor::ZemDil, "LE3COrVikVlada", "LE.3 РА", "Розпорядження місцевої державної адміністрації"},
        {"P", Editor::ZemDil, "MPCOpredUzlKoord", "MP 0", "геодезичні виміри"},
        {"O", Editor::ZemVla, "PP2CVlPaspTip", "PP.2 ПВ", "Паспорт громадянина України"},
        {"O", Editor::ZemVla, "PZ1CVidDoc", "PZ.1 РС", "Рішення сесії місцевої Ради"},
        {"O", Editor::ZemVla, "jTC_EV(1)", "EV.1 З", "Згідно з чинним законодавством"},
        {"O", Editor::ZemVla, "jTC_EV(4)", "EV.4 М", "Зменшено"},
        {"D", Editor::TehDoc, "TD1CTehDocKod", "TD.1 Т", "технічний звіт по встановленню зовнішніх меж земельної ділянки в натурі"},
        {"D", Editor::TehDoc, "GA1CDocKod", "GA.1 В", "Державний акт на право власності на земельну ділянку"},
    };
    const auto nodeKey = [&](const char* key) -> QString {
        switch (key[0]) {
        case 'P':
            return project->colPolygons.Item(1)->Pol_ID;
        case 'O':
            return project->colOwners.Item(1)->Vl_ID;
        case 'D':
            return project->colDocuments.Item(1)->Doc_ID;
        default:
            return QString::fromUtf8(key);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        click(nodeKey(c.key));
        EXPECT_EQ(listText(c.editor, c.list), QString::fromUtf8(c.title));
    }
    // The parcel editor fills the list of LM part 3 but shows no parcel's value in it.
    click(nodeKey("P"));
    auto* grounds = control<jTComboD>(Editor::ZemDil, QStringLiteral("LM3CPidstava"));
    ASSERT_TRUE(grounds);
    grounds->setCode(project->colPolygons.Item(1)->LM_PravObmKor3_PidstVst);
    EXPECT_EQ(grounds->Text(), "договір");
}

// A file's height system Baltic shows as "Балтійська" and stays Baltic when the quarter
// is written back and saved.
TEST_F(PublishedCodesInEditorsTest, BalticHeightSystemShowsAndSavesAsItself)
{
    ASSERT_TRUE(readFile(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml")).contains("<Baltic77 />"));
    const QString file = open(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), QStringLiteral("Квартал.xml"),
                              "<Baltic77 />", "<Baltic />");
    ASSERT_TRUE(app().curProj);
    EXPECT_EQ(app().curProj->HS_SystVisot, "1");

    click(QStringLiteral("Root"));
    EXPECT_EQ(listText(Editor::Kvartal, "HSCsystvisot"), "Балтійська");
    control<QLineEdit>(Editor::Kvartal, QStringLiteral("BCTCadastrKvartal"))->setText(QStringLiteral("013"));
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->BC_KvartalCadastr, "013") << "the quarter was written back";
    EXPECT_EQ(reopened->HS_SystVisot, "1");
    const XmlElem system = XmlOps::selectSingle(reopened->mDOMDocument.root(), QStringLiteral("//MetricInfo/HeightSystem"));
    ASSERT_TRUE(system);
    EXPECT_EQ(XmlOps::name(system.first_child()), "Baltic");
}

}  // namespace
