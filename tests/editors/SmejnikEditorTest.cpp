#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "editors/SemXml.h"
#include "platform/xml/XmlOps.h"
#include "support/SeparatedPlaces.h"

namespace {

// Two adjacent parcels under the quarter; the first is shown in its editor.
class SmejnikEditorTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        adjacent = addAdjacent(QStringLiteral("Сусід"));
        last = addAdjacent(QStringLiteral("Останній"));
        start();
        click(adjacent->Smj_ID);
    }

    // The tree's write-back: the editor is written, cleared and read again.
    void writeAndReread() { tree().SaveSem(); }

    QString at(const QString& path) const { return SemXml::text(adjacent->AdjacentUnitInfo(), path).value_or("<none>"); }
    bool has(const QString& path) const { return bool(SemXml::find(adjacent->AdjacentUnitInfo(), path)); }

    std::shared_ptr<mSmejnik> adjacent;
    std::shared_ptr<mSmejnik> last;
};

// A new adjacency holds an empty Proprietor: the first write builds the person with all
// its parts and fills them, and the next read shows them again.
TEST_F(SmejnikEditorTest, TheFirstWriteOfAPersonBuildsItsBlockAndReadingShowsItBack)
{
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(has("Proprietor/NaturalPerson"));
    box(0)->setText(QStringLiteral("Коваль Петро Іванович"));
    box(1)->setText(QStringLiteral("1234567890"));
    box(3)->setText(QStringLiteral("Гатне"));
    box(9)->setText(QStringLiteral(" СН "));
    box(10)->setText(QStringLiteral("123456"));
    list(3)->setCode(QStringLiteral("804"));
    list(4)->setText(QStringLiteral("Паспорт громадянина України"));
    passportDate()->setText(QStringLiteral("12.05.2001"));
    writeAndReread();

    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/LastName"), QStringLiteral("Коваль"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/MiddleName"), QStringLiteral("Іванович"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/TaxNumber"), QStringLiteral("1234567890"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportSeries"), QStringLiteral("СН"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Passport/PassportIssuedDate"), QStringLiteral("2001-05-12"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Citizenship"), QStringLiteral("804"));
    EXPECT_EQ(at(".//Address/Settlement"), QStringLiteral("Гатне"));
    EXPECT_EQ(adjacent->SMjNamePib, QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(adjacent->SMjkod, QStringLiteral("1234567890"));

    EXPECT_EQ(box(0)->text(), QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(box(9)->text(), QStringLiteral("СН"));
    EXPECT_EQ(passportDate()->Text(), QStringLiteral("12.05.2001"));
    EXPECT_EQ(list(4)->Text(), QStringLiteral("Паспорт громадянина України"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("Гатне"));
}

TEST_F(SmejnikEditorTest, TheNameIsCutIntoItsPartsAtSingleBlanks)
{
    const struct {
        const char* typed;
        const char* lastName;
        const char* firstName;
        const char* middleName;
        const char* readBack;
    } cases[] = {
        {"Коваль Петро Іванович Старший", "Коваль", "Петро", "Іванович Старший", "Коваль Петро Іванович Старший"},
        {"Коваль  Петро", "Коваль", "", "Петро", "Коваль Петро"},
        {"  Коваль ", "Коваль", "", "", "Коваль"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box(0)->setText(QString::fromUtf8(c.typed));
        writeAndReread();
        EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/LastName"), QString::fromUtf8(c.lastName));
        EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/FirstName"), QString::fromUtf8(c.firstName));
        EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/MiddleName"), QString::fromUtf8(c.middleName));
        EXPECT_EQ(adjacent->SMjNamePib, QString::fromUtf8(c.typed).trimmed());
        EXPECT_EQ(box(0)->text(), QString::fromUtf8(c.readBack));
    }
}

// Region and district are shown without their word and stored with it once; an empty box
// keeps what is stored.
TEST_F(SmejnikEditorTest, RegionAndDistrictCarryTheirWordOnlyInTheFile)
{
    box(0)->setText(QStringLiteral("Коваль"));
    writeAndReread();
    const struct {
        const char* shownRegion;
        const char* shownDistrict;
        const char* storedRegion;
        const char* storedDistrict;
        const char* readRegion;
    } cases[] = {
        {"Київська", "Києво-Святошинський", "Київська область", "Києво-Святошинський район", "Київська"},
        {"Київська область", "Фастівський район", "Київська область", "Фастівський район", "Київська"},
        {"", " ", "Київська область", "Фастівський район", "Київська"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownRegion);
        list(1)->setText(QString::fromUtf8(c.shownRegion));
        list(2)->setText(QString::fromUtf8(c.shownDistrict));
        writeAndReread();
        EXPECT_EQ(at(".//Address/Region"), QString::fromUtf8(c.storedRegion));
        EXPECT_EQ(at(".//Address/District"), QString::fromUtf8(c.storedDistrict));
        EXPECT_EQ(list(1)->Text(), QString::fromUtf8(c.readRegion));
    }
}

// A neighbour for each row of places parted otherwise than by one blank, each with a fresh
// person block: what the boxes store and show again of the region and the district typed.
class SeparatedPlacesInPersonBoxesTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        for (const SeparatedPlaces& places : kSeparatedPlaces)
            neighbours.push_back(addAdjacent(QString::fromUtf8(places.region)));
        start();
    }

    std::vector<std::shared_ptr<mSmejnik>> neighbours;
};

TEST_F(SeparatedPlacesInPersonBoxesTest, EachKindsWordIsStoredOnceAfterThePlaceThatTakesIt)
{
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const SeparatedPlaces& places = kSeparatedPlaces[i];
        SCOPED_TRACE(places.region);
        click(neighbours[i]->Smj_ID);
        box(0)->setText(QStringLiteral("Коваль"));
        list(1)->setText(QString::fromUtf8(places.region));
        list(2)->setText(QString::fromUtf8(places.district));
        tree().SaveSem();
        const XmlElem info = neighbours[i]->AdjacentUnitInfo();
        const auto stored = [&](const char* path) {
            return SemXml::text(info, QLatin1String(path)).value_or(QStringLiteral("<none>"));
        };
        EXPECT_EQ((stored(".//Address/Region") + u'|' + stored(".//Address/District")).toStdString(), places.stored);
        EXPECT_EQ((list(1)->Text() + u'|' + list(2)->Text()).toStdString(), places.shown);
    }
}

// Switching a filled person to an entity builds LegalEntity from the boxes, writes the
// address into it and drops the person with its passport and address.
TEST_F(SmejnikEditorTest, SwitchingBetweenPersonAndEntityKeepsOneBranchWithTheAddress)
{
    box(0)->setText(QStringLiteral("Коваль Петро"));
    box(1)->setText(QStringLiteral("1234567890"));
    box(4)->setText(QStringLiteral("вул. Садова"));
    writeAndReread();
    ASSERT_TRUE(has("Proprietor/NaturalPerson/Address"));

    option(1)->setChecked(true);
    box(0)->setText(QStringLiteral(" ТОВ Колос "));
    box(1)->setText(QStringLiteral("01234567"));
    writeAndReread();

    EXPECT_TRUE(adjacent->urlico);
    EXPECT_FALSE(has("Proprietor/NaturalPerson"));
    EXPECT_EQ(at("Proprietor/LegalEntity/Name"), QStringLiteral("ТОВ Колос"));
    EXPECT_EQ(at("Proprietor/LegalEntity/EDRPOU"), QStringLiteral("01234567"));
    EXPECT_EQ(at("Proprietor/LegalEntity/Address/Street"), QStringLiteral("вул. Садова"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("ТОВ Колос"));

    option(0)->setChecked(true);
    writeAndReread();
    EXPECT_FALSE(adjacent->urlico);
    EXPECT_FALSE(has("Proprietor/LegalEntity"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/FullName/LastName"), QStringLiteral("ТОВ"));
    EXPECT_EQ(at("Proprietor/NaturalPerson/Address/Street"), QStringLiteral("вул. Садова"));
}

// The choice is read from the member alone: an entity whose block holds a person shows
// only its members.
TEST_F(SmejnikEditorTest, TheChoiceComesFromTheMemberNotFromTheBlock)
{
    box(0)->setText(QStringLiteral("Коваль Петро"));
    box(1)->setText(QStringLiteral("1234567890"));
    click(last->Smj_ID);
    adjacent->urlico = true;
    adjacent->SMjNamePib = QStringLiteral("Рада");
    adjacent->SMjkod = QString();
    click(adjacent->Smj_ID);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(box(0)->text(), QStringLiteral("Рада"));
    EXPECT_EQ(box(1)->text(), QString());
}

// A block read from a file may lack its cadastral number: writing makes it first.
TEST_F(SmejnikEditorTest, AMissingCadastralNumberIsMadeAsTheFirstChild)
{
    XmlOps::remove(SemXml::find(adjacent->AdjacentUnitInfo(), "CadastralNumber"));
    box(2)->setText(QStringLiteral("3222486201:01:012:0002"));
    writeAndReread();
    const XmlElem first = adjacent->AdjacentUnitInfo().first_child();
    EXPECT_EQ(XmlOps::name(first), QStringLiteral("CadastralNumber"));
    EXPECT_EQ(XmlOps::text(first), QStringLiteral("3222486201:01:012:0002"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("3222486201:01:012:0002"));
}

// The description is the node's text as it is typed, unless a group of nodes is taken.
TEST_F(SmejnikEditorTest, TypingTheDescriptionRenamesTheSelectedNodeOutsideAGroup)
{
    description()->setText(QStringLiteral("Ліс"));
    EXPECT_EQ(tree().nodes().find(adjacent->Smj_ID)->text, QStringLiteral("Ліс"));
    description()->setText(QString());
    EXPECT_EQ(tree().nodes().find(adjacent->Smj_ID)->text, QString());
    writeAndReread();
    EXPECT_EQ(adjacent->NM_PibVlasn, QString());

    tree().KeyDown(17, mTreManipulate::kCtrl);
    tree().MouseDown(1, mTreManipulate::kCtrl);
    tree().noteSelectedItem(last->Smj_ID);
    tree().tre_NodeClick();
    tree().KeyUp(17, 0);
    ASSERT_FALSE(tree().colSelNodes().isEmpty());
    description()->setText(QStringLiteral("Поле"));
    EXPECT_EQ(tree().nodes().find(last->Smj_ID)->text, QStringLiteral("Останній"));
}

// Down steps to the next node, writing this one back; on the last node it does nothing.
TEST_F(SmejnikEditorTest, DownOpensTheNextNodeAndStopsAtTheLast)
{
    description()->setText(QStringLiteral("Сусід змінений"));
    EXPECT_TRUE(smejnik()->formKeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(tree().SelectedItem(), last->Smj_ID);
    EXPECT_EQ(adjacent->NM_PibVlasn, QStringLiteral("Сусід змінений"));
    EXPECT_EQ(description()->Text(), QStringLiteral("Останній"));

    EXPECT_FALSE(smejnik()->formKeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(tree().SelectedItem(), last->Smj_ID);
    EXPECT_EQ(description()->Text(), QStringLiteral("Останній"));

    EXPECT_TRUE(smejnik()->formKeyDown(Qt::Key_Up, Qt::NoModifier));
    EXPECT_EQ(tree().SelectedItem(), adjacent->Smj_ID);
}

}  // namespace
