/*
 * Tests for the record sets of the base. clsIn4Set and clsXmlSet each turn an exchange file into a
 * record, and the tests check its fields, its CRLF-joined field list, its parcel outlines and its
 * bounding box. A file that cannot be read yields no record and adds nothing to either set.
 * RecordSetDrawTest draws two IN4 records onto an image and picks records at a pixel; a pick made
 * before any Draw finds nothing.
 */
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "BaseFixture.h"
#include "app/cProjs.h"
#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"
#include "model/mProj.h"

namespace {

using BaseRecordTest = BaseFixture;

TEST_F(BaseRecordTest, AnIn4RecordGivesItsFieldsAndTheOutlineOfItsParcel)
{
    clsIn4Set set;
    const auto record = set.RecordFromFile(makeIn4("plan.in4"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ListName, "plan.in4");
    EXPECT_EQ(record->NameObject(), "in4");
    // A record made from a file is kept in the set under its list name.
    EXPECT_EQ(set.record("plan.in4"), record);
    EXPECT_EQ(record->FieldValue("NM", false), "Іванов Іван Іванович");
    EXPECT_EQ(record->FieldValue("AD", true), "с. Красилівка, вул. Лісова, 12");
    // With true, FieldValue gives the whole comma-joined value; with false, only its first part
    // ("1"). An unknown key gives "".
    EXPECT_EQ(record->FieldValue("TD", true), "1, 2024, ТОВ Геодезист_50%, Петренко П.П.");
    EXPECT_EQ(record->FieldValue("TD", false), "1");
    EXPECT_EQ(record->FieldValue("XX", true), "");
    const QStringList lines = record->FieldList().split("\r\n");
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"BL", "BC=012", "DS=3221810100"}));
    EXPECT_TRUE(lines.contains("AD=с. Красилівка,вул. Лісова,12,"));
    // The list holds "KEY=value" lines in file order; the owner key appears twice, so keys are not
    // merged.
    EXPECT_EQ(lines.filter("NM=").size(), 2);
    ASSERT_EQ(record->outlines().size(), 1U);
    EXPECT_EQ(record->outlines()[0].size(), 5);
    EXPECT_EQ(record->box(), QRectF(QPointF(231000, 5460000), QPointF(231050, 5460100)));
}

TEST_F(BaseRecordTest, EveryParcelRecordOfAnIn4FileIsAnOutline)
{
    clsIn4Set set;
    const auto record = set.RecordFromFile(copyFixture("in4/two_documents.in4", "two.in4"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->outlines().size(), 2U);
}

TEST_F(BaseRecordTest, AFileThatCannotBeReadMakesNoRecord)
{
    clsIn4Set in4;
    clsXmlSet xml;
    EXPECT_FALSE(in4.RecordFromFile(work.filePath("missing.in4")));
    // Cutting a point's text from "N=2,NP=\"11\",X=5460000.00" down to "N=2,NP" makes the file
    // unreadable. An IN4 file named .xml is refused by the XML set.
    EXPECT_FALSE(in4.RecordFromFile(makeIn4("broken.in4", {{"N=2,NP=\"11\",X=5460000.00", "N=2,NP"}})));
    EXPECT_FALSE(xml.RecordFromFile(makeIn4("plan.xml")));
    EXPECT_EQ(in4.Records.Count() + xml.Records.Count(), 0);
}

// Reading an XML record leaves the open projects alone: colProjs stays empty and curProj unset.
// The cadastral search field keeps digits only, so "3222486201:01:012:0001" becomes
// "3222486201010120001".
TEST_F(BaseRecordTest, AnXmlRecordReadsItsTextsWithoutTouchingTheOpenProjects)
{
    app().colProjs = std::make_unique<cProjs>();
    clsXmlSet set;
    const auto record = set.RecordFromFile(copyFixture("xmlsave/complete.xml", "complete.xml"));
    ASSERT_TRUE(record);
    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_FALSE(app().curProj);
    EXPECT_TRUE(record->ReadInfo());
    EXPECT_EQ(record->NameObject(), "xml");
    EXPECT_EQ(record->OwnerText, "Іваненко Іван Петрович, ТОВ \"Агро\"");
    EXPECT_EQ(record->AddressText, "с. Гатне, вулиця Польова, 7");
    EXPECT_EQ(record->FirmText, "ТОВ \"Геоцентр\"");
    EXPECT_EQ(record->ExecutorText, "Петренко Петро Петрович");
    EXPECT_EQ(record->FieldList().split("\r\n"),
              (QStringList{"Кадастровый номер: 3222486201:01:012:0001", "Владелец: Іваненко Іван Петрович",
                           "Владелец: ТОВ \"Агро\"", "Адрес участка: с. Гатне, вулиця Польова, 7", "Площадь: 1",
                           "Фирма-исполнитель: ТОВ \"Геоцентр\"", "Исполнитель: Петренко Петро Петрович"}));
    EXPECT_EQ(record->searchFields().cadastralNumber, "3222486201010120001");
    ASSERT_EQ(record->outlines().size(), 1U);
    EXPECT_EQ(record->box(), QRectF(QPointF(1000, 5000), QPointF(1100, 5100)));
}

class RecordSetDrawTest : public BaseFixture {
protected:
    // far.in4 differs from plan.in4 only in the replaced "Y=2310" text, giving the set a second
    // outline elsewhere.
    void SetUp() override
    {
        BaseFixture::SetUp();
        set.RecordFromFile(makeIn4("plan.in4"));
        set.RecordFromFile(makeIn4("far.in4", {{"Y=2310", "Y=2350"}}));
    }
    // One metre a pixel, north up; the parcel's corner (231000, 5460000) at (10, 110).
    void draw(QImage& image) { set.Draw(image, 1, -1, -230990, 5460110); }
    clsIn4Set set;
};

// Under the mapping, x 231000 maps to pixel 10 and x 231050 to 60, while y 5460100 maps to pixel
// row 10. So (10, 110) and (60, 10) are opposite corners of plan's box, and its middle (35, 60)
// stays black: outlines are drawn unfilled.
TEST_F(RecordSetDrawTest, OutlinesAreDrawnOnTheBitmapByTheMapping)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    draw(image);
    EXPECT_NE(image.pixelColor(10, 110), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(60, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(35, 60), QColor(Qt::black));
}

// The same middle pixel finds plan.in4 only after Draw, so picks follow the layout of the last
// draw. Pixel (150, 60) lies in neither outline.
TEST_F(RecordSetDrawTest, APickFindsTheRecordsWhoseOutlinesHoldThePoint)
{
    set.PickAt(QPoint(35, 60));
    EXPECT_TRUE(set.Picked().empty());
    QImage image(200, 200, QImage::Format_RGB32);
    draw(image);
    set.PickAt(QPoint(35, 60));
    ASSERT_EQ(set.Picked().size(), 1U);
    EXPECT_EQ(set.Picked()[0]->ListName, "plan.in4");
    set.PickAt(QPoint(150, 60));
    EXPECT_TRUE(set.Picked().empty());
    set.Clear();
    EXPECT_EQ(set.Records.Count(), 0);
}

}  // namespace
