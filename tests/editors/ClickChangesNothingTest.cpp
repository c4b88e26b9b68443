#include <QFile>
#include <gtest/gtest.h>
#include <sstream>

#include "PanelEndToEndFixture.h"
#include "model/mPolygon.h"
#include "tree/ProjectEdit.h"

namespace {

// A file opened as a user opens it, every node of the tree selected in turn (each editor
// reads its object and is written back when the next node is selected), then saved.
class ClickChangesNothingTest : public PanelEndToEndFixture {
protected:
    // Every node of the tree, the quarter's last, so that every editor was shown and left.
    void clickEveryNode()
    {
        std::vector<QString> keys;
        for (const TreeNode& node : tree().nodes()) keys.push_back(node.key);
        ASSERT_GT(keys.size(), 5u);
        keys.push_back(keys.front());
        for (const QString& key : keys) click(key);
    }

    // Every node of the project's document, the detached blocks included.
    static std::string wholeDocument()
    {
        std::ostringstream text;
        app().curProj->mDOMDocument.raw().save(text);
        return text.str();
    }

    void expectClicksChangeNothing(const QString& fixture, const QString& suffix)
    {
        const QByteArray plain = saved(open(fixture, QStringLiteral("без кліків") + suffix));
        ASSERT_FALSE(plain.isEmpty());
        const QString file = open(fixture, QStringLiteral("з кліками") + suffix);
        ASSERT_FALSE(modified());
        const QString nodes = tree().nodes().dump();
        const std::string document = wholeDocument();
        clickEveryNode();
        EXPECT_FALSE(modified()) << "a click marked the project modified";
        EXPECT_EQ(tree().nodes().dump(), nodes) << "a click renamed a node";
        EXPECT_EQ(wholeDocument(), document) << "reading into an editor wrote into the document";
        EXPECT_EQ(saved(file), plain);
    }
};

TEST_F(ClickChangesNothingTest, AnExchangeFileSavesAsItWouldWithoutTheClicks)
{
    expectClicksChangeNothing(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), QStringLiteral(".xml"));
}

TEST_F(ClickChangesNothingTest, AnIn4FileSavesAsItWouldWithoutTheClicks)
{
    expectClicksChangeNothing(QStringLiteral(SARTOL_TEST_DATA "/in4/every_record.in4"), QStringLiteral(".in4"));
}

// What a plain open and save keeps of names: parts read from the file stay parts, whatever
// words they hold.
TEST_F(ClickChangesNothingTest, NamesReadAsPartsAreSavedAsParts)
{
    const QString file = open(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), QStringLiteral("імена.xml"));
    const QByteArray xml = saved(file);
    EXPECT_EQ(textIn(xml, QStringLiteral("//Executor/ExecutorName/LastName")), QStringLiteral("Прізвище виконавця №1"));
    EXPECT_EQ(textIn(xml, QStringLiteral("//Executor/ExecutorName/FirstName")), QString());
    EXPECT_EQ(textIn(xml, QStringLiteral("//ProprietorInfo//FullName/MiddleName")), QStringLiteral("Петрович Старший"));
}

// The areas recomputed while a parcel is shown are the ones saved: the editor's older
// area is not written back over them.
TEST_F(ClickChangesNothingTest, AreasRecomputedWhileAParcelIsShownAreSaved)
{
    const QString file = open(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), QStringLiteral("площі.xml"),
                              "<Size>1.0000</Size>", "<Size>0.9000</Size>");
    const auto parcel = app().curProj->colPolygons.Item(1);
    ASSERT_TRUE(parcel);
    ASSERT_DOUBLE_EQ(parcel->AS_PlosadUch, 0.9);
    click(parcel->Pol_ID);
    ProjectEdit::RecomputeAreas();
    const double recomputed = parcel->AS_PlosadUch;
    ASSERT_NEAR(recomputed, 0.96, 1e-9) << "a hectare less its inner contour";
    const QByteArray xml = saved(file);
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, recomputed);
    EXPECT_DOUBLE_EQ(textIn(xml, QStringLiteral("//ParcelMetricInfo/Area/Size")).toDouble(), recomputed);
}

}  // namespace
