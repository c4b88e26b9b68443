#include <QStringList>
#include <algorithm>

#include "XmlRoundTripFixture.h"
#include "support/XmlLeaves.h"

namespace {

const QString kEveryOptionalBlock = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_optional_block.xml");

// What a save computes anew, which is not the file's to keep: the leaves below these
// paths are left out of the comparison.
const struct {
    const char* path;
    const char* why;
} kComputed[] = {
    {"/AdditionalPart/ServiceInfo/FileID/FileDate", "a save dates the file it writes"},
    {"/AdditionalPart/ServiceInfo/Software", "and names the program that wrote it"},
    {"/AdditionalPart/ServiceInfo/SoftwareVersion", "with that program's version"},
    {"/CadastralQuarterInfo/Externals", "with the zone numbered by KOATUU the quarter carries the parcel's outline"},
};

bool computed(const QString& leaf)
{
    return std::any_of(std::begin(kComputed), std::end(kComputed),
                       [&](const auto& c) { return leaf.contains(QLatin1String(c.path) + u'/') || leaf.contains(QLatin1String(c.path) + u' '); });
}

QStringList leavesOf(const QByteArray& xml)
{
    return XmlLeaves(xml, computed).list();
}

}  // namespace

class UnchangedOpenSaveTest : public XmlRoundTripFixture {};

// A valid file that fills every optional block under its owners, land uses, lease,
// sublease and restrictions (a privilege, two grounds of one owner, areas in кв.м beside
// га, points of every method, some without height or accuracy, neighbours of two owners)
// is saved with every value it held, each once, and stays valid.
TEST_F(UnchangedOpenSaveTest, OpenAndSaveKeepsEveryValueOfAFullFile)
{
    ASSERT_TRUE(reader.OpenXml(kEveryOptionalBlock, &outcome)) << outcome.error.toStdString();
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();

    const QStringList before = leavesOf(readFile(kEveryOptionalBlock));
    const QStringList after = leavesOf(saved);
    ASSERT_GT(before.size(), 400);
    EXPECT_EQ(XmlLeaves::lacking(before, after).join(u'\n').toStdString(), "") << "lost";
    EXPECT_EQ(XmlLeaves::lacking(after, before).join(u'\n').toStdString(), "") << "gained";

    const auto errors = schemaErrors(path(QStringLiteral("saved.xml")));
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors->join(u'\n').toStdString(), "");
}

// Read back, the saved file gives the owners what the file gave them: one owner per
// person with both grounds, and the privilege.
TEST_F(UnchangedOpenSaveTest, ReadBackTheOwnersAreTheFilesOwners)
{
    ASSERT_TRUE(reader.OpenXml(kEveryOptionalBlock, &outcome));
    saveXml(QStringLiteral("saved.xml"));
    const auto read = readBack(QStringLiteral("saved.xml"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->colOwners.Count(), 2);
    const auto person = read->colOwners.Item(1);
    EXPECT_EQ(person->PZO_PidstNad3_NomRih, QStringLiteral("401|402"));
    EXPECT_EQ(person->PZO_PidstNad2_Data, QStringLiteral("01.07.2010|02.08.2011"));
    EXPECT_EQ(person->EV_PilgiOpl1_Tip, QStringLiteral("Пільга учасника бойових дій"));
    EXPECT_EQ(person->EV_PilgiOpl6_DataBegin, QStringLiteral("04.03.2012"));
    EXPECT_EQ(person->VP_PravVlasnDola, QStringLiteral("1/2"));
    EXPECT_EQ(read->colOwners.Item(2)->VP_PravVlasnDola, QStringLiteral("50"));
}

// The model holds every area in the quarter's unit: a land use of 2500 кв.м beside a
// quarter in га is 0.25 га, and its IN4 record says so.
TEST_F(UnchangedOpenSaveTest, AnAreaInAnotherUnitIsHeldInTheQuartersUnit)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SZ_EdIzmSQ, QStringLiteral("га"));
    QStringList areas;
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) areas << landUse->AL_Text();
    EXPECT_EQ(areas, QStringList({"0.2500", "0.2500"}));
}

// An area changed since the file was read is written in the unit the file gave it in,
// turned into that unit: the label and the number go together.
TEST_F(UnchangedOpenSaveTest, AChangedAreaIsWrittenInTheUnitTheFileGaveIt)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) landUse->AL_PlosadUg = 0.3;
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const QString area = QStringLiteral("//LandParcelInfo[%1]/MetricInfo/Area/");
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("MeasurementUnit")), QStringLiteral("кв.м"));
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("Size")), QStringLiteral("3000.0000"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("MeasurementUnit")), QStringLiteral("га"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("Size")), QStringLiteral("0.3000"));
}
