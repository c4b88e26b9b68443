/*
 * Checks DefineSmegNoDraw, which works out the neighbours around one gathered parcel without
 * drawing anything. Each case gathers the project in the splits scope, picks the current document
 * by its column position, and reads back the stretch tables in the act state and the neighbour
 * rows in the sheet state. The cases cover row texts for each kind of neighbour, stretches that
 * border nothing and the UnSmeg text they get, a parcel with no neighbour at all, and positions
 * out of range. They also cover failed determinations and the prompts the user sees along the way.
 */
#include <gtest/gtest.h>

#include "ActProject.h"
#include "app/AppState.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/DefineSmegNoDraw.h"
#include "cad/stateact/GAktState.h"

namespace {

// Prompt texts are compared verbatim. kNoneFound appears when the parcel has no neighbour,
// kUndetermined when a stretch without a neighbour meets an empty UnSmeg, and kFailed when
// determination fails.
const QString kNoneFound =
    QStringLiteral("Для данного участка смежники не найдены\nнажмите ОК и укажите смежника вручную");
const QString kUndetermined = QStringLiteral("Ошибка определения смежеств, проверьте список смежников в госакте!");
const QString kFailed = QStringLiteral("Ошибка в модуле DefineSmeg");

class DefineSmegNoDrawTest : public ActProject {
protected:
    mdlGAkt::State& state() { return gakt(); }
    SheetState& sheet() { return app().sheet; }

    // Gathers the project and determines the adjacency of the document at that position.
    void determine(int position)
    {
        // Gathering again on every call lets a test change the project between determinations and
        // still see fresh columns. The position set next is the 1-based column of the subject,
        // with documents first and adjacent parcels after them.
        mdlGAkt::GatherContours(*project, mdlGAkt::GatherScope::Split);
        state().gaCurDoc = position;
        mdlGAkt::DefineSmegNoDraw();
    }
    std::vector<QString> rows() const
    {
        const SheetState& s = app().sheet;
        // Only the first smegRowsLast texts count: the rows this parcel filled, starting from row
        // one.
        return std::vector<QString>(s.smegRowText.begin(), s.smegRowText.begin() + s.smegRowsLast);
    }

    // A hexagon (the subject) whose sides 1–2 and 2–3 border the first name, 5–6 and 6–1 the
    // second, and 3–4, 4–5 nothing: stretches start at vertices 1, 3 and 5.
    void hexagonBetweenTwo(const QString& first, const QString& second)
    {
        addDocument({{0, 0}, {0, 10}, {10, 20}, {20, 10}, {20, 0}, {10, -10}}, QStringLiteral("Власник"));
        addDocument({{0, 0}, {-10, 10}, {0, 30}, {10, 20}, {0, 10}}, first);
        // The adjacent parcel is added after both documents, so it takes column 3; that is why
        // smegNeighbour expects 2 and then 3.
        addAdjacent({{20, 0}, {10, -10}, {0, 0}}, second);
    }
};

TEST_F(DefineSmegNoDrawTest, RowsFollowTheBoundaryWithTheUndeterminedNeighbourBetween)
{
    hexagonBetweenTwo(QStringLiteral("Шевченко Тарас Григорович"), QStringLiteral("землі запасу"));
    // This text fills the row of the stretch from vertex 3 to vertex 5, which borders nothing.
    app().UnSmeg = QStringLiteral("невідомо");
    determine(1);
    // smegOrder holds the start vertices of stretches that have a neighbour (1 and 5), and
    // smegNeighbour holds their columns. smegPntX/Y list all three start points: (0, 0), (10, 20)
    // and (20, 0), which are vertices 1, 3 and 5.
    EXPECT_EQ(state().smegOrder, (std::vector<int>{1, 5}));
    EXPECT_EQ(state().smegNeighbour, (std::vector<int>{2, 3}));
    EXPECT_EQ(state().smegPntX, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(state().smegPntY, (std::vector<double>{0, 20, 0}));
    EXPECT_EQ(rows(), (std::vector<QString>{"землі гр.Шевченка Т.Г.", "невідомо", "землі запасу"}));
    // Six boundary points, the hexagon's own vertices, with none inserted.
    EXPECT_EQ(sheet().koorCount, 6);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DefineSmegNoDrawTest, NeighbourNamesAsTheRowsGiveThem)
{
    struct Case {
        QString name;
        bool stored;  // an adjacent parcel rather than a document's owner
        QString row;
    };
    // A document owner's three-part name becomes the land prefix, the surname (inflected in the
    // first case, unchanged in the second) and initials. A name already starting with the prefix
    // is kept as is, and a single word still gets the prefix and two dots. An adjacent parcel's
    // stored name is copied unchanged, and an empty name gives an empty row.
    const std::vector<Case> cases = {
        {"Шевченко Тарас Григорович", false, "землі гр.Шевченка Т.Г."},
        {"Коваль Ганна Петрівна", false, "землі гр.Коваль Г.П."},
        {"Шевченко Тарас Григорович", true, "Шевченко Тарас Григорович"},
        {"землі Київської міської ради", false, "землі Київської міської ради"},
        {"землікомунальні", false, "землі гр.землікомунальні .."},
        {"", true, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // Clearing both collections makes each case a two-column project: the subject square plus
        // one neighbour on its top side.
        project->colDocuments.Clear(), project->colSmejnik.Clear();
        addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"));
        if (c.stored)
            addAdjacent({{0, 10}, {10, 10}}, c.name);
        else
            addDocument({{0, 10}, {0, 20}, {10, 20}, {10, 10}}, c.name);
        app().UnSmeg = QStringLiteral("-");
        determine(1);
        // There are only two rows because the three sides bordering nothing form one stretch,
        // which gets the "-" row.
        ASSERT_EQ(sheet().smegRowsLast, 2) << c.name.toStdString();
        EXPECT_EQ(sheet().smegRowText[0], c.row) << c.name.toStdString();
        EXPECT_EQ(sheet().smegRowText[1], QStringLiteral("-"));
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DefineSmegNoDrawTest, WithoutUndeterminedTextTheFirstSuchRowStaysEmptyAndTheUserIsTold)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"));
    addAdjacent({{0, 10}, {10, 10}}, QStringLiteral("Дорога"));
    addAdjacent({{10, 0}, {0, 0}}, QStringLiteral("Річка"));
    // With UnSmeg empty, the first bare stretch (side 1–2) gets an empty row. The user is told
    // once and UnSmeg is set to "-", which then fills the second bare stretch (side 3–4).
    app().UnSmeg.clear();
    determine(1);
    EXPECT_EQ(rows(), (std::vector<QString>{"", "Дорога", "-", "Річка"}));
    EXPECT_EQ(prompts.texts(), QStringList{kUndetermined});
    EXPECT_EQ(app().UnSmeg, QStringLiteral("-"));

    prompts.clear();
    // A second run finds UnSmeg already set, so every bare stretch gets "-" and no prompt is
    // shown.
    determine(1);
    EXPECT_EQ(rows(), (std::vector<QString>{"-", "Дорога", "-", "Річка"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DefineSmegNoDrawTest, LoneParcelGetsOneRowAndTheUserIsTold)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"));
    addDocument({{50, 0}, {50, 10}, {60, 10}, {60, 0}}, QStringLiteral("Далекий"));
    // The distant square touches nothing, so the subject is alone whether or not UnSmeg has text.
    for (const QString& undetermined : {QStringLiteral("невідомо"), QString()}) {
        prompts.clear();
        app().UnSmeg = undetermined;
        determine(1);
        // A lone parcel still gets one stretch, from vertex 1 at x 0. Its row is UnSmeg, even when
        // UnSmeg is empty.
        EXPECT_EQ(sheet().smegRowsLast, 1);
        EXPECT_EQ(sheet().smegRowText, std::vector<QString>{undetermined});
        EXPECT_EQ(state().smegTable.size(), 1u);
        EXPECT_EQ(state().smegPntX, std::vector<double>{0});
        // An empty UnSmeg adds the undetermined prompt after the none-found one.
        const QStringList told =
            undetermined.isEmpty() ? QStringList{kNoneFound, kUndetermined} : QStringList{kNoneFound};
        EXPECT_EQ(prompts.texts(), told);
        EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Сартол"));
    }
}

TEST_F(DefineSmegNoDrawTest, RowsStartAtRowOneWhateverTheActLeft)
{
    hexagonBetweenTwo(QStringLiteral("Шевченко Тарас Григорович"), QStringLiteral("Дорога"));
    // The whole vector is compared, so the six leftover rows must be cut back to this parcel's
    // three.
    sheet().smegRowText = {"a", "b", "c", "d", "e", "f"};
    sheet().smegRowsLast = 6;
    app().UnSmeg = QStringLiteral("-");
    determine(1);
    EXPECT_EQ(sheet().smegRowText, (std::vector<QString>{"землі гр.Шевченка Т.Г.", "-", "Дорога"}));
}

TEST_F(DefineSmegNoDrawTest, ACurrentDocumentBeyondTheTableTakesTheLastColumn)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"));
    addAdjacent({{0, 10}, {0, 20}, {10, 20}, {10, 10}}, QStringLiteral("Дорога"));
    app().UnSmeg = QStringLiteral("-");
    // Position 7 lies past both columns, so the last column, the adjacent parcel, becomes the
    // subject and the document becomes its only neighbour.
    determine(7);
    EXPECT_EQ(state().smegSubject, 2);
    EXPECT_EQ(state().smegNeighbour, std::vector<int>{1});
}

TEST_F(DefineSmegNoDrawTest, FailureLeavesNoRowsAndTellsTheUser)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"));
    project->colDocuments.Add();  // a document without parcel: an empty column
    // Position 0 lies before the first column, and position 2 is the empty column. Both fail,
    // reset smegRowsLast from its preset 3 to 0, and show kFailed.
    for (int position : {0, 2}) {
        prompts.clear();
        sheet().smegRowsLast = 3;
        determine(position);
        EXPECT_EQ(sheet().smegRowsLast, 0);
        EXPECT_EQ(prompts.texts(), QStringList{kFailed});
    }
    // With no gathered contours the call also fails. It is made directly so that no gathering
    // restores them.
    state().gaKontur.reset();
    prompts.clear();
    state().gaCurDoc = 1;
    mdlGAkt::DefineSmegNoDraw();
    EXPECT_EQ(prompts.texts(), QStringList{kFailed});
}

}  // namespace
