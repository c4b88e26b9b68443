#include <QDir>
#include <cctype>
#include <functional>
#include <string>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"

class ObjectsWithoutPointsTest : public XmlRoundTripFixture {
public:
    using XmlRoundTripFixture::landUse;
    using XmlRoundTripFixture::lease;
    using XmlRoundTripFixture::parcel;
    using XmlRoundTripFixture::project;
    using XmlRoundTripFixture::restriction;
    using XmlRoundTripFixture::sublease;

    QString saved() const { return QDir::toNativeSeparators(path(QStringLiteral("saved.xml"))); }
};

namespace {

using Fixture = ObjectsWithoutPointsTest;

// The object without a point, as an IN4 file gives one (its section without point lines).
const struct Row {
    const char* what;
    std::function<void(Fixture&)> emptied;
    // The objects the save leaves out, as its warning names them, and the elements the file
    // read back holds then.
    const char* leftOut;
    std::vector<std::pair<const char*, int>> held;
    // Why the file will not pass the schema, as the warning says; and what xmllint finds
    // missing then, in every complaint.
    const char* failing;
    const char* missing;
} kRows[] = {
    {"a neighbour beside another", [](Fixture& t) { t.project->colSmejnik.Item(1)->ColMetric.clear(); },
     "смежник 3222486201:01:012:0002", {{"//AdjacentUnitInfo", 1}}, nullptr, nullptr},
    {"a lease", [](Fixture& t) { t.lease->ColMetric.clear(); }, "аренда «ТОВ Орендар»", {{"//Leases", 0}, {"//SubleaseInfo", 1}},
     nullptr, nullptr},
    {"a sublease", [](Fixture& t) { t.sublease->ColMetric.clear(); }, "субаренда «Сидоренко Сидір Петрович»", {{"//Subleases", 0}}, nullptr,
     nullptr},
    {"a restriction", [](Fixture& t) { t.restriction->ColMetric.clear(); }, "ограничение 01.01", {{"//Restrictions", 0}},
     nullptr, nullptr},
    {"both neighbours",
     [](Fixture& t) {
         for (const auto& adjacent : t.project->colSmejnik) adjacent->ColMetric.clear();
     },
     "смежник 3222486201:01:012:0002", {{"//AdjacentUnitInfo", 1}},
     "смежник 3222486201:01:012:0002: AdjacentUnits/AdjacentUnitInfo — нет AdjacentBoundary (нет ни одной точки "
     "границы, а элемент AdjacentUnits не может быть без AdjacentUnitInfo)",
     "Expected is ( AdjacentBoundary )"},
    {"the only land use", [](Fixture& t) { t.landUse->ColMetric.clear(); }, nullptr, {{"//LandParcelInfo", 1}},
     "угодье 1: LandParcelInfo/MetricInfo — нет Externals (нет ни одной точки границы, а элемент LandsParcel не может "
     "быть без LandParcelInfo)",
     "Expected is ( Externals )"},
    {"the parcel", [](Fixture& t) { t.parcel->ColMetric.clear(); }, nullptr,
     {{"//ParcelInfo", 1}, {"//CadastralQuarterInfo/Externals", 0}},
     "участок 0001: ParcelMetricInfo/Externals — нет Boundary (у участка нет ни одной точки границы)",
     "Expected is ( Boundary )"},
};

class ObjectsWithoutPointsRows : public Fixture, public ::testing::WithParamInterface<Row> {};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.what;
}

}  // namespace

// A save of an object without a point (the complete quarter's, which the schema passes
// whole) never tells of plain success for a file the schema rejects for want of its
// boundary: an object the file can be without is left out, with the list that would be
// left empty, and named, and the file passes the schema; one it cannot be without stays,
// and the warning says that the file will not pass the schema and why, which is all xmllint
// then finds. Read back, the file holds what the save wrote.
TEST_P(ObjectsWithoutPointsRows, ABlockWithoutItsBoundaryIsLeftOutOrTheFileIsSaidToFailTheSchema)
{
    const Row& row = GetParam();
    buildCompleteQuarter();
    row.emptied(*this);
    const QByteArray bytes = saveXml(QStringLiteral("saved.xml"));
    ASSERT_EQ(lastError.toStdString(), "");
    const QString leftOut = QStringLiteral("Не записаны в файл %1, так как у них нет ни одной точки границы, а схема "
                                           "обменного файла не допускает их без границы: %2.")
                                .arg(saved(), QString::fromUtf8(row.leftOut));
    EXPECT_EQ(lastWarnings.contains(leftOut), row.leftOut != nullptr) << lastWarnings.join(u'\n').toStdString();
    const QString failing = QStringLiteral("Файл %1 не пройдёт проверку по схеме обменного файла: %2.")
                                .arg(saved(), QString::fromUtf8(row.failing));
    EXPECT_EQ(lastWarnings.contains(failing), row.failing != nullptr) << lastWarnings.join(u'\n').toStdString();

    const QStringList errors = schemaErrors(path(QStringLiteral("saved.xml"))).value_or(QStringList{"no xmllint"});
    EXPECT_EQ(errors.isEmpty(), row.failing == nullptr) << errors.join(u'\n').toStdString();
    for (const QString& error : errors) EXPECT_TRUE(row.missing && error.contains(QLatin1String(row.missing))) << error.toStdString();
    for (const auto& [element, count] : row.held) EXPECT_EQ(countIn(bytes, QString::fromUtf8(element)), count) << element;
    ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome)) << outcome.error.toStdString();
}

// "a neighbour beside another" gives ANeighbourBesideAnother.
std::string testName(const std::string& what)
{
    std::string name;
    bool upper = true;
    for (const char c : what) {
        if (c == ' ') upper = true;
        else {
            name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, ObjectsWithoutPointsRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return testName(info.param.what); });

// The row as a user meets it: an IN4 file whose neighbour has no point line, opened and
// saved as XML, gives a file without that neighbour, and the save names it.
TEST_F(ObjectsWithoutPointsTest, AnIn4FilesNeighbourWithoutPointsIsLeftOutOfTheXmlFileAndNamed)
{
    buildCompleteQuarter();
    project->colSmejnik.Item(1)->ColMetric.clear();
    QString in4 = path(QStringLiteral("quarter.in4"));
    ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(project, in4).ok());
    project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colSmejnik.Count(), 2);
    const QByteArray bytes = saveXml(QStringLiteral("saved.xml"));
    ASSERT_EQ(lastError.toStdString(), "");
    EXPECT_EQ(countIn(bytes, QStringLiteral("//AdjacentUnitInfo")), 1);
    EXPECT_EQ(lastWarnings.filter(QStringLiteral("так как у них нет ни одной точки границы")).size(), 1)
        << lastWarnings.join(u'\n').toStdString();
    const auto back = reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->colSmejnik.Count(), 1);
}
