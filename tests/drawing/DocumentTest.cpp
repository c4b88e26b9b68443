/*
 * Tests the drawing document model through its public objects. A CadApplication host opens and
 * closes CadDocument drawings, and the CadRef handles to a drawing, its entities, selection sets
 * and utility must report nothing and throw CadError once their target is erased or closed. Other
 * cases cover active layer and linetype records, system variables read and set by name, zooming to
 * extents or a window, and extended data with its registered applications. The UtilityTest fixture
 * installs a ScriptedCadInput on the host before each drawing is made. Prompts for points, strings
 * and angles are then answered from the input's queue, and a cancel or a drawing closed during a
 * question comes back as a Cancelled error.
 */
#include <gtest/gtest.h>
#include <numbers>

#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/drawing/CadUtility.h"
#include "support/ScriptedCadInput.h"

namespace {

// Erasing one line voids only that line's reference. Closing the drawing then voids every
// reference taken from it, including the line that was never erased, the selection set and the
// utility.
TEST(DocumentTest, ReferencesToAClosedDrawingOrAnErasedEntityAreRefused)
{
    auto host = CadApplication::create();
    const CadRef<CadDocument> drawing = host->NewDocument();
    const CadRef<CadLine> line = drawing->ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    const CadRef<CadLine> other = drawing->ModelSpace().AddLine({0, 0, 0}, {2, 2, 0});
    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
    const CadRef<CadUtility> utility = drawing->Utility();
    line->Erase();
    EXPECT_TRUE(line.isNothing());
    EXPECT_THROW(line->setLayer(QStringLiteral("0")), CadError);
    // Two lines were added and one was erased, so one remains in model space.
    EXPECT_EQ(drawing->ModelSpace().Count(), 1);
    host->CloseDocument(drawing);
    // All four references go void with the drawing, whatever kind of object they point to.
    for (bool nothing : {drawing.isNothing(), other.isNothing(), set.isNothing(), utility.isNothing()}) EXPECT_TRUE(nothing);
    EXPECT_THROW(drawing->ModelSpace(), CadError);
    EXPECT_THROW(other->Update(), CadError);
    // With its only drawing closed, the host has no active document, so both the query and zooming
    // throw.
    EXPECT_THROW(host->ActiveDocument(), CadError);
    EXPECT_THROW(host->ZoomExtents(), CadError);
}

// A layer made in another drawing is refused as the active layer. A layer and a linetype added to
// this drawing become the values stamped on a new line, and setting a layer name the drawing lacks
// throws.
TEST(DocumentTest, ActiveRecordsComeFromTheDrawingItself)
{
    auto drawing = CadDocument::create();
    auto other = CadDocument::create();
    EXPECT_THROW(drawing->setActiveLayer(other->Layers().Add(QStringLiteral("Чужой"))), CadError);
    drawing->setActiveLayer(drawing->Layers().Add(QStringLiteral("Контур")));
    drawing->setActiveLinetype(drawing->Linetypes().Add(QStringLiteral("Default")));
    const CadRef<CadLine> line = drawing->ModelSpace().AddLine({}, {1, 0, 0});
    EXPECT_EQ(line->Layer(), "Контур");
    EXPECT_EQ(line->Linetype(), "Default");
    EXPECT_THROW(line->setLayer(QStringLiteral("Нет такого")), CadError);
}

// Names match without regard to case: "orthomode" sets ORTHOMODE, and CLAYER set to "текст" finds
// the layer added as "Текст". ORTHOMODE accepts 0 and 1 but not 2, DWGNAME gives the default name
// and cannot be written, and reading an unknown name throws.
TEST(DocumentTest, SystemVariables)
{
    auto drawing = CadDocument::create();
    EXPECT_EQ(drawing->GetVariable(QStringLiteral("ORTHOMODE")).toInt(), 0);
    drawing->SetVariable(QStringLiteral("orthomode"), 1);
    EXPECT_EQ(drawing->GetVariable(QStringLiteral("ORTHOMODE")).toInt(), 1);
    EXPECT_THROW(drawing->SetVariable(QStringLiteral("ORTHOMODE"), 2), CadError);
    drawing->Layers().Add(QStringLiteral("Текст"));
    drawing->SetVariable(QStringLiteral("CLAYER"), QStringLiteral("текст"));
    EXPECT_EQ(drawing->ActiveLayer()->Name(), "Текст");
    EXPECT_EQ(drawing->GetVariable(QStringLiteral("DWGNAME")).toString(), "Чертеж1.dxf");
    EXPECT_THROW(drawing->SetVariable(QStringLiteral("DWGNAME"), QStringLiteral("x")), CadError);
    EXPECT_THROW(drawing->GetVariable(QStringLiteral("NOSUCHVAR")), CadError);
}

// ZoomExtents fits the view to the one line from (10,20) to (110,70), giving centre (60,45), width
// 100 and height 50. ZoomWindow from (0,0) to (40,30) gives centre x 20 and height 30. Corners
// that coincide enclose no area and throw.
TEST(DocumentTest, ZoomShowsTheExtentsOrTheWindow)
{
    auto host = CadApplication::create();
    const CadRef<CadDocument> drawing = host->NewDocument();
    drawing->ModelSpace().AddLine({10, 20, 0}, {110, 70, 0});
    host->ZoomExtents();
    EXPECT_EQ(drawing->view().centreX, 60);
    EXPECT_EQ(drawing->view().centreY, 45);
    EXPECT_EQ(drawing->view().width, 100);
    EXPECT_EQ(drawing->view().height, 50);
    host->ZoomWindow({0, 0, 0}, {40, 30, 0});
    EXPECT_EQ(drawing->view().centreX, 20);
    EXPECT_EQ(drawing->view().height, 30);
    EXPECT_THROW(host->ZoomWindow({5, 5, 0}, {5, 5, 0}), CadError);
}

// Each SetXData call replaces the group of the application named by its leading 1001 value,
// matched without regard to case. The third call therefore replaces the first, which leaves the
// "Квартал" group ahead of the new "УЧАСТОК" group. The null 1000 value reads back as an empty
// string, and the registered name keeps the spelling it was first registered under.
TEST(DocumentTest, ExtendedDataReplacesItsApplicationAndRegistersIt)
{
    auto drawing = CadDocument::create();
    const CadRef<CadLine> line = drawing->ModelSpace().AddLine({}, {1, 0, 0});
    line->SetXData({1001, 1000, 1070}, {QStringLiteral("Участок"), QStringLiteral("1"), 5});
    line->SetXData({1001, 1000}, {QStringLiteral("Квартал"), QVariant()});
    line->SetXData({1001, 1040}, {QStringLiteral("УЧАСТОК"), 2.5});
    std::vector<int> codes;
    QVariantList values;
    line->GetXData(QString(), codes, values);
    EXPECT_EQ(codes, (std::vector<int>{1001, 1000, 1001, 1040}));
    EXPECT_EQ(values[1].toString(), "");
    const auto& applications = drawing->registeredApplications();
    ASSERT_EQ(applications.size(), 3u);
    EXPECT_EQ(applications[1].name, "Участок");
    // Each refused case breaks a different rule. The cases are: no leading 1001 name, 40000 under
    // the 16-bit code 1070, text under the real code 1040, a lone real under the point code 1010,
    // fewer values than codes, the name "A:B", and six 3000-character strings (18000 characters in
    // all).
    const struct {
        std::vector<int> codes;
        QVariantList values;
    } refused[] = {
        {{1000}, {QStringLiteral("x")}},
        {{1001, 1070}, {QStringLiteral("A"), 40000}},
        {{1001, 1040}, {QStringLiteral("A"), QStringLiteral("abc")}},
        {{1001, 1010}, {QStringLiteral("A"), 1.0}},
        {{1001, 1000}, {QStringLiteral("A")}},
        {{1001}, {QStringLiteral("A:B")}},
        {{1001, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, {QStringLiteral("A"), QString(3000, 'x'), QString(3000, 'x'),
                                                            QString(3000, 'x'), QString(3000, 'x'), QString(3000, 'x'),
                                                            QString(3000, 'x')}},
    };
    for (const auto& r : refused) EXPECT_THROW(line->SetXData(r.codes, r.values), CadError);
    // A refused call must leave the stored data untouched, so the same four codes still read back.
    line->GetXData(QString(), codes, values);
    EXPECT_EQ(codes.size(), 4u);
}

// SetUp installs the scripted input on the host before creating the drawing, so every question in
// a test reaches that input.
class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host->setInput(&input);
        drawing = host->NewDocument();
    }
    std::shared_ptr<CadApplication> host = CadApplication::create();
    ScriptedCadInput input;
    CadRef<CadDocument> drawing;
};

// Queued answers are used in order by the questions that follow. The input records each prompt
// exactly as given, leading CR LF included. The first recorded base point is the origin passed to
// GetPoint, and the second holds no value.
TEST_F(UtilityTest, QuestionsAreAnsweredByTheInput)
{
    input.answerPoint({12, 34, 0});
    input.answerText(QStringLiteral("2000"));
    input.answerAngle(1.5);
    const CadRef<CadUtility> utility = drawing->Utility();
    EXPECT_EQ(utility->GetPoint(CadPoint{0, 0, 0}, QStringLiteral("\r\nУкажите точку вставки плана")), (CadPoint{12, 34, 0}));
    EXPECT_EQ(utility->GetString(false, QStringLiteral("Введите масштаб (500) ")), "2000");
    EXPECT_EQ(utility->GetAngle(std::nullopt, QStringLiteral("Укажите направление")), 1.5);
    EXPECT_EQ(input.prompts(), (QStringList{"\r\nУкажите точку вставки плана", "Введите масштаб (500) ", "Укажите направление"}));
    EXPECT_EQ(input.basePoints()[0], (CadPoint{0, 0, 0}));
    EXPECT_FALSE(input.basePoints()[1].has_value());
}

// A cancelled answer raises CadError of kind Cancelled. So does closing the drawing while a
// question is pending, which duringNext does before the queued "5" can be returned. With no input
// at all, a question on a new drawing still throws.
TEST_F(UtilityTest, CancelledQuestionsAndClosedDrawingsRaiseTheCancelledError)
{
    input.answerCancel();
    try {
        drawing->Utility()->GetPoint(std::nullopt, QStringLiteral("Точка"));
        ADD_FAILURE() << "answered";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::Cancelled);
    }
    input.answerText(QStringLiteral("5"));
    input.duringNext([&] { host->CloseDocument(drawing); });
    // The utility is taken before the question, while the drawing is still open; the close happens
    // only during GetString.
    const CadRef<CadUtility> utility = drawing->Utility();
    try {
        utility->GetString(false, QStringLiteral("Масштаб"));
        ADD_FAILURE() << "answered";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::Cancelled);
    }
    const CadRef<CadDocument> next = host->NewDocument();
    host->setInput(nullptr);
    EXPECT_THROW(next->Utility()->GetPoint(std::nullopt, QStringLiteral("Точка")), CadError);
}

// PolarPoint moves 5 units at pi/2 from (10,10,3) to (10,15) and keeps z at 3. AngleFromXAxis
// gives straight down as 3pi/2 rather than -pi/2, and straight left as exactly pi.
TEST_F(UtilityTest, PolarPointsAndAngles)
{
    const CadRef<CadUtility> utility = drawing->Utility();
    const CadPoint polar = utility->PolarPoint({10, 10, 3}, std::numbers::pi / 2, 5);
    EXPECT_NEAR(polar.x, 10, 1e-12);
    EXPECT_NEAR(polar.y, 15, 1e-12);
    EXPECT_EQ(polar.z, 3);
    EXPECT_NEAR(utility->AngleFromXAxis({0, 0, 0}, {1, 1, 0}), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(utility->AngleFromXAxis({0, 0, 0}, {0, -1, 0}), 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(utility->AngleFromXAxis({0, 0, 0}, {-1, 0, 0}), std::numbers::pi);
}

}  // namespace
