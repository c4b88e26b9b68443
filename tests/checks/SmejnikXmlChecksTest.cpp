/*
 * Tests the XML check of an adjacent parcel, which covers the proprietor in AdjacentUnitInfo, the
 * first-level AdditionalInfoBlock/AdditionalInfo description and the number of points in
 * ColMetric. makeAdjacent builds the block, adds a natural person under Proprietor and gives every
 * leaf text. Each case then cuts ColMetric down to its point count, applies its edits and reads
 * the findings under Smj_ID and "Смежник". Zero points are reported as missing, while one or three
 * are reported as wrong. When both the proprietor and the points fail, the proprietor finding
 * comes first.
 */
#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "model/mSmejnik.h"
#include "platform/xml/XmlOps.h"

namespace {

// An adjacent parcel of four points whose proprietor, a natural person as the editor
// builds it, and description are filled.
class SmejnikXmlChecksTest : public CheckFixture {
protected:
    void makeAdjacent()
    {
        adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = "Петренко";
        adjacent->ColMetric = QStringList{"1", "2", "3", "4"};
        const XmlElem block = adjacent->AdjacentUnitInfo();
        // The person is added before fillLeaves, so its FullName and other elements also get text.
        adjacent->CreateXMLNaturalPersonInfo(XmlOps::selectSingle(block, QStringLiteral("Proprietor")));
        fillLeaves(block, QStringLiteral("1"));
    }

    QStringList adjacentFindings() { return takeOf(adjacent->Smj_ID, QStringLiteral("Смежник")); }

    std::shared_ptr<mSmejnik> adjacent;
};

TEST_F(SmejnikXmlChecksTest, TheProprietorTheDescriptionAndTheLineReportByTheirBranches)
{
    struct Case {
        int points;
        std::vector<XmlEdit> edits;
        QStringList expected;
    };
    using E = XmlEdit;
    const Case cases[] = {
        {4, {}, {}},
        {0, {}, {"1;1|Петренко|Отсутствует метрика"}},
        {3, {}, {"1;1|Петренко|Неверная метрика"}},
        {1, {{E::Remove, ".//Proprietor"}}, {"3;1|Петренко|Отсутствует информация о смежнике", "1;1|Петренко|Неверная метрика"}},
        {4, {{E::Remove, ".//Proprietor/NaturalPerson"}}, {"3;1|Петренко|Отсутствует информация о смежнике"}},
        {4, {{E::Remove, ".//Proprietor/NaturalPerson"}, {E::Add, ".//Proprietor", "LegalEntity"}, {E::Add, ".//LegalEntity", "Name"}},
         {"3;1|Петренко|Не введено название смежника"}},
        // A natural person is never tested as an entity.
        {4, {{E::Add, ".//Proprietor", "LegalEntity"}}, {}},
        {4, {{E::Remove, ".//FullName"}}, {"3;1|Петренко|Отсутствует ФИО смежника"}},
        {4, {{E::Empty, ".//FullName/FirstName"}}, {"3;1|Петренко|Не введено имя смежника"}},
        {4, {{E::Empty, "AdditionalInfoBlock/AdditionalInfo"}}, {"1;1|Петренко|Не введено описание смежника"}},
        // A description below the first level does not count.
        {4, {{E::Remove, "AdditionalInfoBlock"}, {E::Add, "Proprietor", "AdditionalInfoBlock"}, {E::Add, "Proprietor/AdditionalInfoBlock", "AdditionalInfo", "Ліс"}},
         {"1;1|Петренко|Отсутствует описание смежника"}},
    };
    for (const Case& c : cases) {
        makeAdjacent();
        // mid(0, points) keeps the first points entries. For example, 3 leaves "1", "2", "3",
        // which gives "Неверная метрика", and 0 leaves the list empty.
        adjacent->ColMetric = adjacent->ColMetric.mid(0, c.points);
        for (const XmlEdit& edit : c.edits) applyEdit(adjacent->AdjacentUnitInfo(), edit);
        adjacent->SemantikTestXML();
        EXPECT_EQ(adjacentFindings(), c.expected) << c.points << ' ' << (c.edits.empty() ? "" : c.edits.front().path);
    }
}

// Without a block (no project to build it in) only the line is checked.
TEST_F(SmejnikXmlChecksTest, WithoutABlockOnlyTheLineIsChecked)
{
    makeAdjacent();
    // With no project linked and the block set to null, the check has no block to test and none to
    // build, so only the empty ColMetric is reported.
    adjacent->setLinkProj(nullptr);
    adjacent->setAdjacentUnitInfo(XmlElem());
    adjacent->ColMetric.clear();
    adjacent->SemantikTestXML();
    EXPECT_EQ(adjacentFindings(), QStringList{"1;1|Петренко|Отсутствует метрика"});
}

}  // namespace
