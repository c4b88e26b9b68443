/*
 * Tests how SetSmegRow, SetSmegRowT8 and their nano twins write rows of neighbours. madeRows fakes
 * the rows of several parcels. Each row is written into a fresh text on "Шаблон" that is set as
 * the kept entity. A written row moves the text to "Текст"; a row beyond the count leaves it on
 * "Шаблон" unchanged. RowToUchIndex is tested alone, mapping a row to its parcel.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "cad/SheetAdjacencyRows.h"
#include "cad/mdlAcadPlanADD.h"
#include "platform/drawing/CadText.h"

namespace {

using namespace mdlAcadPlanADD;

class SheetAdjacencyRowsTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // The letters are set up before any row is written.
        InitLiteri();
    }
    // Rows "ряд 1" ... made for parcels whose last rows are given.
    void madeRows(const std::vector<int>& lastRows)
    {
        // {3, 7} gives 7 rows in all and 7 − 3 = 4 in the last parcel. {4} gives 4 and 4; an empty
        // list gives 0.
        sheet().smegLastRow = lastRows;
        sheet().smegRowCount = lastRows.empty() ? 0 : lastRows.back();
        const int before = lastRows.size() < 2 ? 0 : lastRows[lastRows.size() - 2];
        sheet().smegRowsLast = sheet().smegRowCount - before;
        sheet().smegRowText.clear();
        for (int row = 1; row <= sheet().smegRowCount; ++row) sheet().smegRowText.push_back(QString("ряд %1").arg(row));
    }
    struct Row {
        QString text;
        QString layer;
        double factor;
    };
    // Row r written into a fresh template text of the form.
    Row written(int row, bool nano = false, bool t8 = true)
    {
        drawing().setActiveLayer(drawing().Layers().Item("Шаблон"));
        // The text is drawn on the active "Шаблон" layer at height 3 and set as the kept entity of
        // the chosen routine.
        const auto text = drawing().ModelSpace().AddText("поле", {10, 10, 70.0 + row}, 3.0).lock();
        (nano ? app().cad.nanoEnt : app().cad.acadEnt) = CadRef<CadText>(text);
        // t8 picks the T8 setter; otherwise the plain one is used.
        if (t8)
            nano ? SetSmegRowT8Nano(row) : SetSmegRowT8(row);
        else
            nano ? SetSmegRowNano(row) : SetSmegRow(row);
        return {text->TextString(), text->Layer(), text->ScaleFactor()};
    }
};

const QStringList TemplateLayers = {"Текст", "Шаблон"};

// Parcel 1 has rows 1 to 3, parcel 2 rows 4 to 7: the closing rows lead back to the letter
// of their parcel's first row, and rows of a later parcel start with a blank.
TEST_F(SheetAdjacencyRowsTest, RowsCarryTheLettersOfTheirStretchAcrossTwoParcels)
{
    attachAutoCad(TemplateLayers);
    madeRows({3, 7});
    const std::vector<std::pair<int, QString>> rows = {
        {1, "- Б  ряд 1"},   {2, "- В  ряд 2"},   {3, "- А  ряд 3"},   {4, " - Д  ряд 4"},
        {5, "Д - Е  ряд 5"}, {6, "Е - Є  ряд 6"}, {7, "Є - Г  ряд 7"},
    };
    for (const auto& [row, text] : rows) {
        const Row made = written(row);
        EXPECT_EQ(made.text, text) << row;
        EXPECT_EQ(made.layer, "Текст") << row;
        EXPECT_EQ(made.factor, 0.9999) << row;
    }
    // Row 8 is past the count of 7, so the text keeps its content and layer.
    const Row unmade = written(8);
    EXPECT_EQ(unmade.text, "поле");
    EXPECT_EQ(unmade.layer, "Шаблон");

    madeRows({2, 4});
    // The second parcel starts at В, on row 3, and its closing row 4 leads back to В.
    EXPECT_EQ(written(4).text, " - В  ряд 4");
}

// On the A4(В) and A3(Г) sheets every row names both letters of its stretch.
TEST_F(SheetAdjacencyRowsTest, A4RowsNameBothLettersForOneAndTwoParcels)
{
    attachAutoCad(TemplateLayers);
    struct Case {
        std::vector<int> lastRows;
        std::vector<QString> rows;
    };
    // A parcel of one row names its letter twice, as "Г - Г".
    const Case cases[] = {
        {{4}, {"А - Б  ряд 1", "Б - В  ряд 2", "В - Г  ряд 3", "Г - А  ряд 4"}},
        {{3, 5}, {"А - Б  ряд 1", "Б - В  ряд 2", "В - А  ряд 3", "Г - Д  ряд 4", "Д - Г  ряд 5"}},
        {{3, 4}, {"А - Б  ряд 1", "Б - В  ряд 2", "В - А  ряд 3", "Г - Г  ряд 4"}},
    };
    for (const Case& c : cases) {
        madeRows(c.lastRows);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const Row made = written(int(r) + 1, false, false);
            EXPECT_EQ(made.text, c.rows[r]) << r + 1;
            EXPECT_EQ(made.layer, "Текст") << r + 1;
        }
        EXPECT_EQ(written(int(c.rows.size()) + 1, false, false).layer, "Шаблон");
    }
    madeRows({10, 31});
    // Row 30 is not the last row of its parcel here, so it carries no letters.
    EXPECT_EQ(written(30, false, false).text, "ряд 30");
}

TEST_F(SheetAdjacencyRowsTest, RowThirtyIsLetteredOnlyWhenItClosesItsParcel)
{
    attachAutoCad(TemplateLayers);
    madeRows({30});
    EXPECT_EQ(written(29).text, "Ю - Я  ряд 29");
    EXPECT_EQ(written(30).text, "Я - А  ряд 30");
    madeRows({10, 31});
    EXPECT_EQ(written(30).text, "ряд 30");
}

TEST_F(SheetAdjacencyRowsTest, WithoutNeighboursRowOneNamesTheOwnerOfTheLastDocument)
{
    attachNanoCad(TemplateLayers);
    // A single parcel with no rows means no neighbours.
    madeRows({0});
    sheet().docCount = 2;
    sheet().docOwnerName = {"Іваненко Іван Іванович", "Петренко Петро Петрович"};
    const Row first = written(1, true);
    // The owner of the last of the two documents is named.
    EXPECT_EQ(first.text, "- А  Петренко Петро Петрович");
    EXPECT_EQ(first.layer, "Текст");
    EXPECT_EQ(first.factor, 1.0);  // not fitted
    // Only row 1 is written; rows 2 to 30 stay on "Шаблон".
    for (int row = 2; row <= 30; ++row) EXPECT_EQ(written(row, true).layer, "Шаблон") << row;
}

// Height 3 at half a height per character: 100 characters are 150 units wide.
TEST_F(SheetAdjacencyRowsTest, ALongRowIsNarrowedBelowItsWidth)
{
    attachNanoCad(TemplateLayers);
    madeRows({1});
    // Together with the prefix "- А  " this makes 100 characters.
    sheet().smegRowText = {QString(95, QChar(u'ж'))};
    const Row made = written(1, true);
    EXPECT_EQ(made.text.size(), 100);
    // 0.92 is four steps of 0.02 below 0.9999; at that factor the 100 characters are 138 wide.
    EXPECT_NEAR(made.factor, 0.92, 1e-9);
}

TEST_F(SheetAdjacencyRowsTest, RowsMapToTheParcelWhoseLastRowTheyDoNotPass)
{
    sheet().smegLastRow = {3, 7};
    // Rows 1 to 3 belong to parcel 1 and rows 4 to 7 to parcel 2. Row 8 is past every last row and
    // maps to 1.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 1}};
    for (const auto& [row, parcel] : cases) EXPECT_EQ(RowToUchIndex(row), parcel) << row;
    sheet().smegLastRow.clear();
    // With no parcels, any row maps to 1.
    EXPECT_EQ(RowToUchIndex(5), 1);
}

}  // namespace
