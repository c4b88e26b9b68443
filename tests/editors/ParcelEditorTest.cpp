#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <gtest/gtest.h>

#include "ParcelEditorFixture.h"
#include "editors/ParcelFieldTable.h"
#include "editors/gui/SemPages.h"
#include "office/CardDictionaries.h"
#include "office/RegCardState.h"

namespace {

using ParcelEditorTest = ParcelEditorFixture;

TEST_F(ParcelEditorTest, ACaptionedPageOfThePanelWithEveryBoundControl)
{
    click(parcel->Pol_ID);
    EXPECT_EQ(editor()->caption(), QStringLiteral("Ділянка"));
    EXPECT_FALSE(editor()->isHidden());
    auto* pages = editor()->findChild<SemPages*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageInFront(), 1);
    EXPECT_EQ(pages->tabs()->count(), 8);
    EXPECT_EQ(pages->tabs()->tabText(4), QStringLiteral("Сервітут/Обмеження"));
    for (const auto& row : ParcelFieldTable::rows()) EXPECT_NE(at<QWidget>(QString::fromUtf8(row.control)), nullptr);
    // The dictionaries fill the lists the form names.
    EXPECT_GT(combo(QStringLiteral("LS1CObmKod"))->count(), 0);
    EXPECT_GT(combo(QStringLiteral("CelevoeNew"))->count(), 0);
}

// A description longer than its box shows its beginning, not its end.
TEST_F(ParcelEditorTest, ALongTextIsShownFromItsStart)
{
    parcel->TX_OpisUch = QStringLiteral("Для будівництва і обслуговування житлового будинку, господарських будівель");
    click(parcel->Pol_ID);
    EXPECT_EQ(text(QStringLiteral("TXTDopOpis"))->text(), parcel->TX_OpisUch);
    EXPECT_EQ(text(QStringLiteral("TXTDopOpis"))->cursorPosition(), 0);
}

// The parts of the cadastral number come from the current quarter; the parcel part only
// while the number lies in that quarter.
TEST_F(ParcelEditorTest, CadastralNumberPartsFollowTheQuarter)
{
    const struct {
        const char* koatuu;
        const char* number;
        const char* parts;  // parts 0 to 6 joined by "|"
        const char* shown;
    } cases[] = {
        {"3222486201", "0120034", "32|224|862|01|01|012|0034", "0120034"},
        {"322248", "0120034", "32|224|8||01|012|0034", "0120034"},
        {"3222486201", "0130034", "32|224|862|01|01|012|", "0130034"},
        // An empty number keeps the parcel part as clearing left it.
        {"3222486201", "", "32|224|862|01|01|012|", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        project->DS_KodKOATU = QString::fromUtf8(c.koatuu);
        auto shown = addParcel(QString::fromUtf8(c.number), kFullInfo);
        showByTypes();
        click(parcel->Pol_ID);
        click(shown->Pol_ID);
        QStringList parts;
        for (int index = 0; index < 7; ++index) parts << part(index)->text();
        EXPECT_EQ(parts.join(u'|'), QString::fromUtf8(c.parts));
        EXPECT_EQ(text(QStringLiteral("SCTxtNomerDil"))->text(), QString::fromUtf8(c.shown));
    }
}

// A purpose stored without its section gets the section letter back; Use read after
// Purpose wins when it passes the rule.
TEST_F(ParcelEditorTest, PurposeRuleShowsTheCodeWithItsSection)
{
    const struct {
        const char* purpose;
        const char* use;
        const char* code;
        const char* shown;  // the combo's text when the rule shows a text
    } cases[] = {
        {"02.03", "", "B.02.03", nullptr},
        {"11.02", "", "J.11.02", nullptr},
        {"A.01.01", "", "A.01.01", nullptr},
        {"B.02.01 Для ведення", "", nullptr, "B.02.01 Для ведення"},
        {"0101", "", "", nullptr},
        {"25.01", "", "", nullptr},
        {"02.03", "01.01", "A.01.01", nullptr},
        {"02.03", " ", "B.02.03", nullptr},
    };
    const auto other = addParcel(QString(), "");
    showByTypes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose + std::string("/") + c.use);
        const std::string info = std::string("<CategoryPurposeInfo><Purpose>") + c.purpose + "</Purpose><Use>" + c.use +
                                 "</Use></CategoryPurposeInfo>";
        giveInfo(*parcel, info.c_str());
        click(parcel->Pol_ID);
        if (c.code) {
            EXPECT_EQ(combo(QStringLiteral("CelevoeNew"))->Code(), QString::fromUtf8(c.code));
        }
        if (c.shown) {
            EXPECT_EQ(combo(QStringLiteral("CelevoeNew"))->Text(), QString::fromUtf8(c.shown));
        }
        click(other->Pol_ID);
    }
}

// Purpose and Use take the description, the code or the shown text by the settings;
// without SectionSave the code loses its section letter. The parcel shows the purpose
// A.01.01 and no description; the user chooses another purpose and types a description.
TEST_F(ParcelEditorTest, PurposeAndUseAreWrittenByTheSettings)
{
    const QByteArray otherPurpose = QByteArray(kFullInfo).replace("02.01", "01.01");
    const struct {
        qint16 purposeValue;
        qint16 useValue;
        bool sectionSave;
        const char* code;
        const char* purpose;
        const char* use;
    } cases[] = {
        {0, 0, false, "B.02.01", "Опис", "02.01"},
        {1, 1, true, "B.02.01", "B.02.01", "B.02.01"},
        {1, 3, false, "B.02.01", "02.01", "Опис"},
        {0, 0, false, "", "Опис", ""},
        {7, 7, false, "B.02.01", "01.01", "01.01"},  // a setting of no meaning writes nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purposeValue * 100 + c.useValue);
        panel->ClearSemDilanka();
        giveInfo(*parcel, otherPurpose.constData());
        parcel->TX_OpisUch.clear();
        click(parcel->Pol_ID);
        app().settings.Purpose_Value = c.purposeValue;
        app().settings.Use_Value = c.useValue;
        app().settings.SectionSave = c.sectionSave;
        combo(QStringLiteral("CelevoeNew"))->setCode(QString::fromUtf8(c.code));
        text(QStringLiteral("TXTDopOpis"))->setText(QStringLiteral("Опис"));
        tree().SaveSem();
        EXPECT_EQ(xml(*parcel, "//Purpose"), QString::fromUtf8(c.purpose));
        EXPECT_EQ(xml(*parcel, "//Use"), QString::fromUtf8(c.use));
    }
    panel->ClearSemDilanka();
    giveInfo(*parcel, otherPurpose.constData());
    click(parcel->Pol_ID);
    app().settings.Purpose_Value = 2;
    combo(QStringLiteral("CelevoeNew"))->setCode(QStringLiteral("B.02.01"));
    tree().SaveSem();
    EXPECT_TRUE(xml(*parcel, "//Purpose").startsWith(QStringLiteral("B.02.01 ")));
}

// A place whose value its setting takes from was left as shown keeps its text: the
// description typed goes into Purpose, the code read from Use stays in Use, and Purpose
// keeps the code the file gave it until a description is typed.
TEST_F(ParcelEditorTest, OnlyThePlaceWhoseValueChangedIsWritten)
{
    giveInfo(*parcel, "<CategoryPurposeInfo><Category>100</Category><Purpose>01.01</Purpose><Use/></CategoryPurposeInfo>");
    parcel->TX_OpisUch.clear();
    click(parcel->Pol_ID);
    combo(QStringLiteral("CategoryZemel"))->setCode(QStringLiteral("200"));
    tree().SaveSem();
    EXPECT_EQ(xml(*parcel, "//Purpose"), QStringLiteral("01.01"));
    EXPECT_EQ(xml(*parcel, "//Use"), QString());
    click(parcel->Pol_ID);
    text(QStringLiteral("TXTDopOpis"))->setText(QStringLiteral("Опис"));
    tree().SaveSem();
    EXPECT_EQ(xml(*parcel, "//Purpose"), QStringLiteral("Опис"));
    EXPECT_EQ(xml(*parcel, "//Use"), QString());
}

// Exchange files and IN4 files store purpose codes bare ("02.01"): the new-classifier list
// holds them with their section letter, which the purpose rule gives back and the writer
// drops again; the purpose-of-use list holds them as stored, as the card looks them up.
TEST_F(ParcelEditorTest, TheShippedPurposeDictionariesServeTheEditorAndTheCard)
{
    app().settings.Purpose_Value = 1;
    app().settings.SectionSave = false;
    click(parcel->Pol_ID);
    jTComboD* purpose = combo(QStringLiteral("CelevoeNew"));
    EXPECT_EQ(purpose->Code(), QStringLiteral("B.02.01"));
    EXPECT_TRUE(purpose->Text().startsWith(QStringLiteral("B.02.01 Для будівництва"))) << purpose->Text().toStdString();

    jTComboD* use = combo(QStringLiteral("CVCKodCelIsp"));
    const int chosen = use->findData(QStringLiteral("02.01"));
    ASSERT_GE(chosen, 0) << "the purpose-of-use list lacks a code as stored";
    use->setCurrentIndex(chosen);
    tree().SaveSem();
    EXPECT_EQ(xml(*parcel, "//Purpose"), QStringLiteral("02.01"));
    EXPECT_EQ(parcel->CV_CelevoeIsp, QStringLiteral("02.01"));

    app().programFolder = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    const QString description = mdlRegCard::SprOpis(parcel->CV_CelevoeIsp, regCard().sprUKCVZ);
    EXPECT_TRUE(description.startsWith(QStringLiteral("Для будівництва"))) << description.toStdString();
    EXPECT_TRUE(use->Text().endsWith(description));
    EXPECT_TRUE(purpose->Text().endsWith(description));
}

TEST_F(ParcelEditorTest, ParcelLocationHoldsOneElementNamedByTheCode)
{
    click(parcel->Pol_ID);
    EXPECT_EQ(combo(QStringLiteral("jTCParcelLocation"))->Code(), QStringLiteral("Urban_Rural"));
    combo(QStringLiteral("jTCParcelLocation"))->setCode(QStringLiteral("Urban"));
    tree().SaveSem();
    EXPECT_EQ(locationChildren(*parcel), QStringLiteral("Urban"));
    EXPECT_EQ(combo(QStringLiteral("jTCParcelLocation"))->Code(), QStringLiteral("Urban"));

    combo(QStringLiteral("jTCParcelLocation"))->setText(QString());
    tree().SaveSem();
    EXPECT_EQ(locationChildren(*parcel), QString());
}

// Each XML place stands alone: what is missing is skipped, the rest is written; a parcel
// without a block still gets its IN4 members and its street type.
TEST_F(ParcelEditorTest, MissingElementsAreSkippedAndTheRestIsWritten)
{
    giveInfo(*parcel,
             "<OwnershipInfo><Code>100</Code></OwnershipInfo><ParcelLocationInfo><ParcelLocation/>"
             "<ParcelAddress><StreetType/></ParcelAddress></ParcelLocationInfo>");
    click(parcel->Pol_ID);
    combo(QStringLiteral("CategoryZemel"))->setCode(QStringLiteral("200"));
    combo(QStringLiteral("FormaVlasnosti"))->setCode(QStringLiteral("300"));
    text(QStringLiteral("AD2TNazProezd(1)"))->setText(QStringLiteral("пров."));
    combo(QStringLiteral("jTCParcelLocation"))->setCode(QStringLiteral("Rural"));
    tree().SaveSem();
    EXPECT_EQ(xml(*parcel, "//Category"), QStringLiteral("<none>"));
    EXPECT_EQ(xml(*parcel, "//OwnershipInfo/Code"), QStringLiteral("300"));
    EXPECT_EQ(xml(*parcel, "//StreetType"), QStringLiteral("пров."));
    EXPECT_EQ(locationChildren(*parcel), QStringLiteral("Rural"));

    parcel->setParcelInfo(XmlElem());
    click(parcel->Pol_ID);
    text(QStringLiteral("AD2TNazProezd(1)"))->setText(QStringLiteral("просп."));
    text(QStringLiteral("AD3TBud"))->setText(QStringLiteral("7"));
    tree().SaveSem();
    EXPECT_EQ(parcel->StreetType, QStringLiteral("просп."));
    EXPECT_EQ(parcel->AD_AdressUch5_NomBud, QStringLiteral("7"));
}

// An address typed in part makes only the parts typed: no empty street type or building
// for a validator to refuse; the settlement typed reaches the block too.
TEST_F(ParcelEditorTest, AnAddressTypedInPartWritesOnlyItsParts)
{
    giveInfo(*parcel, "<ParcelLocationInfo><ParcelLocation/></ParcelLocationInfo>");
    click(parcel->Pol_ID);
    text(QStringLiteral("AD2TNazProezd(0)"))->setText(QStringLiteral("Польова"));
    text(QStringLiteral("AD11TNazvaPunkt"))->setText(QStringLiteral("с. Гатне"));
    tree().SaveSem();
    EXPECT_EQ(xml(*parcel, "//ParcelAddress/StreetName"), QStringLiteral("Польова"));
    EXPECT_EQ(xml(*parcel, "//ParcelAddress/StreetType"), QStringLiteral("<none>"));
    EXPECT_EQ(xml(*parcel, "//ParcelAddress/Building"), QStringLiteral("<none>"));
    EXPECT_EQ(xml(*parcel, "//ParcelAddress/Block"), QStringLiteral("<none>"));
    EXPECT_EQ(xml(*parcel, "//ParcelLocationInfo/Settlement"), QStringLiteral("с. Гатне"));
}

// After a clear nothing reaches a parcel until the next read; clearing keeps the tags.
TEST_F(ParcelEditorTest, ClearingEmptiesTheControlsKeepsTagsAndStopsWriting)
{
    parcel->LE_Or1_PIB = QStringLiteral("Орендар");
    click(parcel->Pol_ID);
    auto* lessee = text(QStringLiteral("LETOr(1)"));
    auto* block = text(QStringLiteral("LETOr(2)"));
    text(QStringLiteral("Text1"))->setText(QStringLiteral("інертний"));
    panel->ClearSemDilanka();
    EXPECT_FALSE(app().flagSemLoaded);
    EXPECT_EQ(lessee->text(), QString());
    EXPECT_EQ(text(QStringLiteral("SCTxtNomerDil"))->text(), QString());
    EXPECT_EQ(block->property("Tag").toString(), QStringLiteral("LM6"));
    EXPECT_EQ(text(QStringLiteral("Text1"))->text(), QStringLiteral("інертний"));
    EXPECT_EQ(tree().nodes().find(parcel->Pol_ID)->text, QStringLiteral("120034"));

    panel->WriteSemDilanka(*parcel, false);
    EXPECT_EQ(parcel->LE_Or1_PIB, QStringLiteral("Орендар"));
    EXPECT_EQ(parcel->SC_NomUch, QStringLiteral("0120034"));
}

// Showing a parcel and leaving it keeps every value, codes the lists lack and dates the
// mask cannot lay out included, and the area in full: nothing the user left is stored.
TEST_F(ParcelEditorTest, AParcelClickedThroughKeepsEveryValue)
{
    QStringList expected;
    int n = 0;
    for (const auto& row : ParcelFieldTable::rows()) {
        if (!row.member) continue;
        const QString value = row.kind == ParcelFieldTable::Kind::Date
                                  ? (n % 2 ? QStringLiteral("1.2.2003") : QStringLiteral("2003"))
                                  : QStringLiteral("X%1-%2").arg(++n).arg(QString::fromUtf8(row.control));
        (*parcel).*row.member = value;
        expected << value;
    }
    parcel->SC_NomUch = expected.front() = QStringLiteral("0120034");
    parcel->AS_PlosadUch = 1.234567;
    parcel->PS_PerimetrUch = 512.25;
    parcel->LM_PravObmKor3_PidstVst = QStringLiteral("LM3");
    giveInfo(*parcel, kFullInfo);
    click(parcel->Pol_ID);
    for (const int page : {2, 3, 4, 5, 6, 7, 8}) editor()->findChild<SemPages*>()->showPage(page);
    tree().SaveSem();

    QStringList stored;
    for (const auto& row : ParcelFieldTable::rows())
        if (row.member) stored << (*parcel).*row.member;
    EXPECT_EQ(stored, expected);
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 1.234567);
    EXPECT_DOUBLE_EQ(parcel->PS_PerimetrUch, 512.25);
    EXPECT_EQ(parcel->LM_PravObmKor3_PidstVst, QStringLiteral("LM3"));
    EXPECT_EQ(xml(*parcel, "//Category"), QStringLiteral("100"));
    EXPECT_EQ(xml(*parcel, "//OwnershipInfo/Code"), QStringLiteral("100"));
    EXPECT_EQ(xml(*parcel, "//StreetType"), QStringLiteral("вул."));
    EXPECT_EQ(locationChildren(*parcel), QStringLiteral("Urban_Rural"));
}

// Reading changes nothing: only a value the user changed marks the project modified.
TEST_F(ParcelEditorTest, OnlyAChangeMarksTheProjectModifiedAndWithoutAProjectReadingOnlySetsTheFlag)
{
    click(parcel->Pol_ID);
    tree().SaveSem();
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(app().flagModify);
    text(QStringLiteral("AD3TBud"))->setText(QStringLiteral("8"));
    tree().SaveSem();
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(app().flagModify);
    panel->ClearSemDilanka();
    app().curProj.reset();
    text(QStringLiteral("AD3TBud"))->setText(QStringLiteral("9"));
    panel->ReadSemDilanka(*parcel, false);
    EXPECT_TRUE(app().flagSemLoaded);
    EXPECT_EQ(text(QStringLiteral("AD3TBud"))->text(), QStringLiteral("9"));
}

}  // namespace
