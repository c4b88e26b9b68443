#include <QDir>
#include <functional>
#include <string>

#include "CamelCased.h"
#include "SchemaToldMatch.h"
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
#include "platform/io/AtomicFile.h"
#include "platform/xml/XmlOps.h"

class ObjectsWithoutPointsTest : public XmlRoundTripFixture {
public:
    using XmlRoundTripFixture::landUse;
    using XmlRoundTripFixture::lease;
    using XmlRoundTripFixture::parcel;
    using XmlRoundTripFixture::project;
    using XmlRoundTripFixture::put;
    using XmlRoundTripFixture::restriction;
    using XmlRoundTripFixture::sublease;

    QString saved() const { return QDir::toNativeSeparators(path(QStringLiteral("saved.xml"))); }

    // A land use, lease, sublease or restriction of the parcel that holds nothing, as one
    // added in the tree and never filled.
    void addEmpty(const QString& kind)
    {
        const auto added = project->colUgodies.Add();
        added->StrOpis = kind;
        added->LinkPol = parcel->Pol_ID;
        parcel->ColUgodie.Add(added->Ug_ID, added->Ug_ID);
    }

    // The project saved as IN4 and read back, as a user's IN4 file gives it.
    void reopenedThroughIn4()
    {
        QString in4 = path(QStringLiteral("quarter.in4"));
        ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(project, in4).ok());
        project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
        ASSERT_TRUE(project);
    }
};

namespace {

using Fixture = ObjectsWithoutPointsTest;

enum class Route { Direct, ThroughIn4 };

// What a save makes of an object without a point: the blocks of its kind in the file written
// and how many there are; for an object that carries values, the block the file holds it in,
// without its boundary and with its values, and the object as the schema's warning names it
// for want of its boundary; for one that holds nothing, as the warning of what was left out
// names it.
struct Outcome {
    const char* blocks;
    int count;
    std::string written;
    const char* named;
    const char* leftOut;
};

// IN4 gives every land use its number (its identifier where it has none) and takes a lease,
// sublease or restriction without values for a land use: one that held nothing comes back a
// land use with a number.
const Outcome kNumberedThroughIn4{"//LandsParcel/LandParcelInfo", 2,
                                  "//LandParcelInfo[not(MetricInfo/Externals)][CadastralCode='0']", "угодье 0",
                                  nullptr};

// A kind with its values and its boundary taken away, and one added anew holding nothing,
// each saved directly and through IN4.
struct Kind {
    const char* what;
    const char* blocks;
    int count;
    std::function<void(Fixture&)> withValues;
    // The block without its boundary, with the values IN4 carries, and those it does not.
    const char* carried;
    const char* xmlOnly;
    // Directly and through IN4.
    const char* named[2];
    std::function<void(Fixture&)> holdingNothing;
    const char* leftOut;
    Outcome nothingThroughIn4;
};

const Kind kKinds[] = {
    {"a lease", "//Leases/LeaseInfo", 1, [](Fixture& t) { t.lease->ColMetric.clear(); },
     "//LeaseInfo[not(Externals)][.//Leasee//Name='ТОВ Орендар'][.//Leasee//EDRPOU='23456789']"
     "[LeaseAgreement/Area='0.5'][LeaseAgreement/Rent/MoneyRent='1000'][LeaseAgreement/RegistrationDate='2010-04-03']",
     "[LeaseAgreement/LeaseTerm/LeaseDuration='10 років']", {"аренда «ТОВ Орендар»", "аренда «ТОВ Орендар»"},
     [](Fixture& t) { t.addEmpty(mUgodie::kLease); }, "аренда 2", kNumberedThroughIn4},
    {"a sublease", "//Subleases/SubleaseInfo", 1, [](Fixture& t) { t.sublease->ColMetric.clear(); },
     "//SubleaseInfo[not(Externals)][.//Subleasee//TaxNumber='2345678901'][Area='0.25'][Subrent/MoneySubrent='300']",
     "[SubleaseTerm/SubleaseDuration='P5Y']",
     {"субаренда «Сидоренко Сидір Петрович»", "субаренда «Сидоренко Сидір Петрович»"},
     [](Fixture& t) { t.addEmpty(mUgodie::kSublease); }, "субаренда 2", kNumberedThroughIn4},
    {"a restriction", "//Restrictions/RestrictionInfo", 1, [](Fixture& t) { t.restriction->ColMetric.clear(); },
     "//RestrictionInfo[not(Externals)][RestrictionCode='01.01'][RegistrationNumber='99']",
     "[RestrictionName='Охоронна зона']", {"ограничение 01.01", "ограничение 01.01"},
     [](Fixture& t) { t.addEmpty(mUgodie::kRestriction); }, "ограничение 2", kNumberedThroughIn4},
    {"a land use", "//LandsParcel/LandParcelInfo", 1, [](Fixture& t) { t.landUse->ColMetric.clear(); },
     "//LandParcelInfo[not(MetricInfo/Externals)][CadastralCode='1'][LandCode='002.01'][MetricInfo/Area/Size='1.0000']",
     "", {"угодье 1", "угодье 1"}, [](Fixture& t) { t.addEmpty(mUgodie::kLandUse); }, "угодье 2",
     kNumberedThroughIn4},
    // IN4 carries a neighbour's name alone.
    {"a neighbour", "//AdjacentUnits/AdjacentUnitInfo", 2,
     [](Fixture& t) {
         const auto adjacent = t.project->colSmejnik.Item(2);
         adjacent->ColMetric.clear();
         Fixture::put(adjacent->AdjacentUnitInfo(), QStringLiteral("CadastralNumber"),
                      QStringLiteral("3222486201:01:012:0003"));
     },
     "//AdjacentUnitInfo[not(AdjacentBoundary)][contains(., 'Гатненська сільська рада')]",
     "[CadastralNumber='3222486201:01:012:0003']",
     {"смежник 3222486201:01:012:0003", "смежник «Гатненська сільська рада»"},
     [](Fixture& t) { t.project->colSmejnik.Add(); }, "смежник 3",
     {"//AdjacentUnits/AdjacentUnitInfo", 2, "", nullptr, "смежник 3"}},
};

struct Row {
    std::string what;
    std::function<void(Fixture&)> made;
    Route route;
    Outcome outcome;
};

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Kind& kind : kKinds) {
        const std::string what = kind.what;
        all.push_back({what + " with values", kind.withValues, Route::Direct,
                       {kind.blocks, kind.count, std::string(kind.carried) + kind.xmlOnly, kind.named[0], nullptr}});
        all.push_back({what + " with values through IN4", kind.withValues, Route::ThroughIn4,
                       {kind.blocks, kind.count, kind.carried, kind.named[1], nullptr}});
        all.push_back({what + " holding nothing", kind.holdingNothing, Route::Direct,
                       {kind.blocks, kind.count, "", nullptr, kind.leftOut}});
        all.push_back({what + " holding nothing through IN4", kind.holdingNothing, Route::ThroughIn4,
                       kind.nothingThroughIn4});
    }
    // Neither neighbour is left out for the other's sake.
    all.push_back({"both neighbours with values",
                   [](Fixture& t) {
                       for (const auto& adjacent : t.project->colSmejnik) adjacent->ColMetric.clear();
                   },
                   Route::Direct,
                   {"//AdjacentUnits/AdjacentUnitInfo", 2,
                    "//AdjacentUnits[count(AdjacentUnitInfo[not(AdjacentBoundary)])=2]",
                    "смежник 3222486201:01:012:0002", nullptr}});
    return all;
}

class ObjectsWithoutPointsRows : public Fixture, public ::testing::WithParamInterface<Row> {};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.what;
}

}  // namespace

// An XML save writes every object without a point that carries values, with all of them,
// and its warning that the file will not pass the schema names the object by its own name
// (its lessee, its code, its neighbour's cadastral number or name) and says that it has no
// point of its boundary; only an object that holds nothing is left out, and named. Each kind
// so, saved directly and through IN4; the warning names exactly what xmllint finds missing,
// and the file reads back.
TEST_P(ObjectsWithoutPointsRows, AnObjectThatCarriesValuesIsWrittenWithThemAndOnlyAnEmptyOneIsLeftOut)
{
    const Row& row = GetParam();
    buildCompleteQuarter();
    row.made(*this);
    if (row.route == Route::ThroughIn4) {
        ASSERT_NO_FATAL_FAILURE(reopenedThroughIn4());
    }
    const QByteArray bytes = saveXml(QStringLiteral("saved.xml"));
    ASSERT_EQ(lastError.toStdString(), "");
    const QString warned = lastWarnings.join(u'\n');

    const Outcome& expected = row.outcome;
    EXPECT_EQ(countIn(bytes, QString::fromUtf8(expected.blocks)), expected.count) << expected.blocks;
    if (!expected.written.empty()) {
        EXPECT_EQ(countIn(bytes, QString::fromStdString(expected.written)), 1) << expected.written;
    }
    if (expected.named) {
        EXPECT_TRUE(SchemaToldMatch::toldWithoutBoundary(lastWarnings, QString::fromUtf8(expected.named)))
            << expected.named << " is not named for want of its boundary:\n" << warned.toStdString();
    }
    const QString leftOut = QStringLiteral("Не записаны в файл %1, так как в них нет ни одного значения и ни одной "
                                           "точки границы, а схема обменного файла не допускает их без границы: %2.")
                                .arg(saved(), QString::fromUtf8(expected.leftOut));
    EXPECT_EQ(lastWarnings.contains(leftOut), expected.leftOut != nullptr) << warned.toStdString();

    const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(lastWarnings, bytes);
    EXPECT_EQ(mismatch.untold, std::vector<std::string>{}) << "xmllint finds these, the save does not name them";
    EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{}) << "the save names these, xmllint does not find them";
    ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome)) << outcome.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ObjectsWithoutPointsRows, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return camelCased(info.param.what); });

namespace {

// Where the file cannot be without the object (the parcel itself, its only land use) it
// stays though it holds nothing, and the warning says why.
struct Kept {
    std::string what;
    std::function<void(Fixture&)> emptied;
    const char* failing;
};

const Kept kKept[] = {
    {"the only land use holding nothing",
     [](Fixture& t) {
         t.landUse->ColMetric.clear();
         t.landUse->LC_NomBudKv.clear();
         t.landUse->CN_KodUgF6Zem.clear();
         t.landUse->AL_PlosadUg = 0;
         t.landUse->PL_PerimetrUg = 0;
     },
     "угодье: LandParcelInfo/MetricInfo — нет Externals (нет ни одной точки границы, а элемент LandsParcel не может "
     "быть без LandParcelInfo)"},
    {"the parcel", [](Fixture& t) { t.parcel->ColMetric.clear(); },
     "участок 0001: ParcelMetricInfo/Externals — нет Boundary (у участка нет ни одной точки границы)"},
};

class KeptWithoutPointsRows : public Fixture, public ::testing::WithParamInterface<Kept> {};

void PrintTo(const Kept& row, std::ostream* out)
{
    *out << row.what;
}

}  // namespace

// Neither is left out; the warning that the file will not pass the schema names it with
// why, and that is all xmllint finds.
TEST_P(KeptWithoutPointsRows, WhatTheFileCannotBeWithoutStaysAndTheWarningSaysWhy)
{
    const Kept& row = GetParam();
    buildCompleteQuarter();
    row.emptied(*this);
    const QByteArray bytes = saveXml(QStringLiteral("saved.xml"));
    ASSERT_EQ(lastError.toStdString(), "");
    EXPECT_TRUE(lastWarnings.contains(QStringLiteral("Файл %1 не пройдёт проверку по схеме обменного файла: %2.")
                                          .arg(saved(), QString::fromUtf8(row.failing))))
        << lastWarnings.join(u'\n').toStdString();
    EXPECT_TRUE(lastWarnings.filter(QStringLiteral("Не записаны")).isEmpty()) << lastWarnings.join(u'\n').toStdString();
    const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(lastWarnings, bytes);
    EXPECT_EQ(mismatch.untold, std::vector<std::string>{});
    EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{});
    ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome)) << outcome.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, KeptWithoutPointsRows, ::testing::ValuesIn(kKept),
                         [](const auto& info) { return camelCased(info.param.what); });

namespace {

// An exchange file, its boundary lines at the paths given naming a polyline it lacks (so
// that their objects are read without a point), and what its XML file through IN4 holds:
// each object whose boundary went, with its values, and named for want of it.
const struct FileThroughIn4 {
    const char* what;
    const char* file;
    std::vector<const char*> lost;
    std::vector<const char*> written;
    std::vector<const char*> named;
} kFiles[] = {
    {"a lease and neighbours drawn without points", SARTOL_TEST_DATA "/xmlexchange/neighbours_without_points.xml", {},
     {"//LeaseInfo[not(Externals)][.//Leasee//Name='Орендар'][.//Leasee//EDRPOU='00000004']"
      "[LeaseAgreement/Area='1.3293'][LeaseAgreement/Rent/MoneyRent='1000']"
      "[LeaseAgreement/RegistrationDate='2020-02-02']",
      "//AdjacentUnitInfo[not(AdjacentBoundary)][contains(., 'Прізвище суміжника')]",
      "//AdjacentUnitInfo[not(AdjacentBoundary)][contains(., 'Землі запасу')]"},
     {"аренда «Орендар»", "смежник «Прізвище суміжника Ім'я»", "смежник «Землі запасу»"}},
    {"a lease, sublease and restriction whose lines name a polyline the file lacks",
     SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml",
     {"(//LeaseInfo)[1]/Externals/Boundary[1]/Lines", "(//Subleases/SubleaseInfo)[1]/Externals/Boundary[1]/Lines",
      "(//RestrictionInfo)[1]/Externals/Boundary[1]/Lines"},
     {"//LeaseInfo[not(Externals)][LeaseAgreement/RegistrationNumber='406'][LeaseAgreement/Rent/MoneyRent='2500']",
      "//SubleaseInfo[not(.//Externals)][RegistrationNumber='407'][Subrent/MoneySubrent='700']",
      "//RestrictionInfo[not(Externals)][RestrictionCode='01.05']"},
     {"аренда «Прізвище орендаря Ім'я орендаря По батькові орендаря»", "субаренда «ТОВ «Суборендар»»",
      "ограничение 01.05"}},
};

}  // namespace

// A file whose objects lose their boundary through IN4 (drawn without points, or along a
// polyline the file lacks), saved as IN4, opened again and saved as XML, keeps each of them
// with the values IN4 carries; the warning names each by its own name for want of its
// boundary, as xmllint finds.
TEST_F(ObjectsWithoutPointsTest, ThroughIn4AFilesObjectsWithoutABoundaryKeepTheirValues)
{
    for (const FileThroughIn4& row : kFiles) {
        SCOPED_TRACE(row.what);
        XmlDoc doc;
        ASSERT_TRUE(doc.loadFile(QString::fromUtf8(row.file)));
        for (const char* lines : row.lost) {
            XmlElem element = XmlOps::selectSingle(doc.root(), QString::fromUtf8(lines));
            ASSERT_TRUE(element) << lines;
            element.remove_children();
            element.append_buffer("<Line><ULID>20</ULID></Line>", 28);
        }
        const QString read = path(QStringLiteral("read.xml"));
        ASSERT_TRUE(AtomicFile::writeWhole(read, doc.saveBytes()).isEmpty());
        const QByteArray bytes = throughIn4(read, QStringLiteral("via.xml"));
        ASSERT_FALSE(bytes.isEmpty());
        const QString warned = lastWarnings.join(u'\n');
        for (const char* written : row.written) EXPECT_EQ(countIn(bytes, QString::fromUtf8(written)), 1) << written;
        for (const char* named : row.named)
            EXPECT_TRUE(SchemaToldMatch::toldWithoutBoundary(lastWarnings, QString::fromUtf8(named)))
                << named << '\n' << warned.toStdString();
        EXPECT_TRUE(lastWarnings.filter(QStringLiteral("Не записаны")).isEmpty()) << warned.toStdString();
        const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(lastWarnings, bytes);
        EXPECT_EQ(mismatch.untold, std::vector<std::string>{});
        EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{});
    }
}
