/*
 * Tests for the adjacent-parcel model. Each test takes a fresh adjacent parcel from the project's
 * colSmejnik and checks four things: how its owner name survives the comma-cut record form, how
 * its AdjacentUnitInfo block is built, what it keeps after it leaves the project, and how
 * selecting it shows or hides its boundary points. The name tests use cutAsTheParserDoes to stand
 * in for the line parser, so setNM_L has to rejoin the pieces exactly as they were cut.
 */
#include <gtest/gtest.h>

#include "model/mSmejnik.h"
#include "support/ProjectFixture.h"

namespace {

class mSmejnikTest : public ProjectFixture {
protected:
    // Add creates the parcel inside the project, so every parcel made here starts linked to it and
    // can later be removed through its Smj_ID.
    std::shared_ptr<mSmejnik> newAdjacent() { return project->colSmejnik.Add(); }
};

// The line parser cuts the value at every comma and leaves each piece's blanks.
QStringList cutAsTheParserDoes(const QString& value)
{
    // Nothing is trimmed or skipped. "a,b,,c" gives four pieces, one of them empty, and " з
    // пробілами " keeps its outer blanks. The round trip therefore proves that setNM_L rejoins
    // with commas and keeps every blank.
    return value.split(',');
}

TEST_F(mSmejnikTest, NameReadsBackAsWritten)
{
    // The names cover a comma inside the name, a name with no comma, an empty piece between two
    // commas, and leading and trailing blanks.
    for (const QString& name : {QStringLiteral("землі запасу, ділянка 2"), QStringLiteral("Петренко І.П."),
                                QStringLiteral("a,b,,c"), QStringLiteral(" з пробілами ")}) {
        SCOPED_TRACE(name.toStdString());
        const auto adjacent = newAdjacent();
        adjacent->setNM_L(cutAsTheParserDoes(name));
        EXPECT_EQ(adjacent->NM_PibVlasn, name);
        // Written and read back a few times: nothing grows.
        for (int round = 0; round < 3; ++round) adjacent->setNM_L(cutAsTheParserDoes(adjacent->NM_L()));
        EXPECT_EQ(adjacent->NM_L(), name);
    }
}

TEST_F(mSmejnikTest, NameGetterEscapesQuotes)
{
    const auto adjacent = newAdjacent();
    // A fresh parcel reads back an empty name. The plain name is stored in NM_PibVlasn, and NM_L
    // returns it with each quote escaped by a backslash. The block's own text stays empty after
    // the name is set.
    EXPECT_EQ(adjacent->NM_L(), "");
    adjacent->setNM_L({"ТОВ \"Нива\""});
    EXPECT_EQ(adjacent->NM_L(), "ТОВ \\\"Нива\\\"");
    EXPECT_EQ(adjacent->NM_PibVlasn, "ТОВ \"Нива\"");
    EXPECT_EQ(XmlOps::text(adjacent->AdjacentUnitInfo()), "");
}

TEST_F(mSmejnikTest, LinkingBuildsTheBlockAndNoProjectKeepsIt)
{
    const auto adjacent = newAdjacent();
    // These are the number and id expected for the first parcel added to the fixture's project.
    // Its block is built without being attached to any document.
    EXPECT_EQ(adjacent->o_Id, 3);
    EXPECT_EQ(adjacent->UNIDPol, 1);
    EXPECT_FALSE(XmlOps::isAttached(adjacent->AdjacentUnitInfo()));
    EXPECT_EQ(outline(adjacent->AdjacentUnitInfo()),
              "AdjacentUnitInfo(CadastralNumber,AdjacentBoundary,Proprietor,AdditionalInfoBlock(AdditionalInfo))");

    // The block is held before removal to show that unlinking keeps both the drawn UNIDPol and the
    // very same block. mUgodie, by contrast, drops its blocks when it is removed.
    const XmlElem block = adjacent->AdjacentUnitInfo();
    project->colSmejnik.Remove(adjacent->Smj_ID);
    EXPECT_EQ(adjacent->linkProj(), nullptr);
    EXPECT_EQ(adjacent->UNIDPol, 1);
    EXPECT_EQ(adjacent->AdjacentUnitInfo(), block);
}

TEST_F(mSmejnikTest, ElementsNeedAParent)
{
    const auto adjacent = newAdjacent();
    // cXMLelem gives a null element when the parent is null, and a real child when the parent
    // exists.
    EXPECT_FALSE(adjacent->cXMLelem(XmlElem(), "Name"));
    const XmlElem proprietor = XmlOps::selectSingle(adjacent->AdjacentUnitInfo(), "Proprietor");
    EXPECT_TRUE(adjacent->cXMLelem(proprietor, "Name"));
    adjacent->CreateXMLLegalEntityInfo(proprietor);
    EXPECT_TRUE(XmlOps::selectSingle(proprietor, "LegalEntity/EDRPOU"));
}

TEST_F(mSmejnikTest, DeselectingHidesTheLineButKeepsTheSelection)
{
    const auto adjacent = newAdjacent();
    const auto a = project->colPoints.Add(0, 0);
    // ColMetric holds point ids. Selecting the parcel makes those points visible. Deselecting
    // hides them again, but the parcel stays as the only entry in app().colSelected.
    adjacent->ColMetric = {a->p_Id};
    adjacent->setMSelected(true);
    EXPECT_TRUE(a->mVisible);
    adjacent->setMSelected(false);
    EXPECT_FALSE(a->mVisible);
    ASSERT_EQ(app().colSelected.size(), 1u);
    EXPECT_EQ(app().colSelected[0].get(), adjacent.get());

    // Deleting the adjacent parcel takes no point from the pool.
    project->colSmejnik.Remove(adjacent->Smj_ID);
    EXPECT_TRUE(project->colPoints.Item_ID(a->p_Id));
}

}  // namespace
