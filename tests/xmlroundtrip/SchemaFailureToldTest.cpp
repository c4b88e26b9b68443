#include <QDirIterator>
#include <QRegularExpression>
#include <algorithm>
#include <string>

#include "SchemaToldMatch.h"
#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"

namespace {

// A project saved as XML: a file of the tests opened as the user opens it, or an IN4 file
// made from the example by replacing texts of its records (as an IN4 file without that
// value gives it); its lines saved as polylines, or segment by segment.
struct SavedProject {
    std::string name;
    QString file;
    XmlRoundTripFixture::Replaced replaced;
    // A part of the save's schema warning that tells what the replacement took away.
    const char* told = nullptr;
    bool bySegments = false;
};

const QString kExample = QStringLiteral(SARTOL_TEST_DATA "/in4/example.in4");

std::vector<SavedProject> in4Variants()
{
    const auto row = [](const char* name, XmlRoundTripFixture::Replaced replaced, const char* told) {
        return SavedProject{name, kExample, std::move(replaced), told};
    };
    const QString neighbourPoints = QStringLiteral("N=1,NP=\"2\",X=5540000.00,Y=4254050.00,MX=0.00,MY=0.00,\r\n"
                                                   "N=2,NP=\"3\",X=5540050.00,Y=4254050.00,MX=0.00,MY=0.00\r\n");
    const QString otherNeighbourPoints = QStringLiteral("N=1,NP=\"3\",X=5540050.00,Y=4254050.00,MX=0.00,MY=0.00,\r\n"
                                                        "N=2,NP=\"2\",X=5540080.00,Y=4254020.00,MX=0.00,MY=0.00,\r\n"
                                                        "N=3,NP=\"4\",X=5540050.00,Y=4254000.00,MX=0.00,MY=0.00");
    return {
        row("AParcelWithoutPurpose",
            {{QStringLiteral("CV=\"02.01\""), QStringLiteral("CV=\"-\"")},
             {QStringLiteral("TX=\"Для будівництва і обслуговування житлового будинку\""), QStringLiteral("TX=\"-\"")}},
            "участок 0023: Parcels/ParcelInfo — нет CategoryPurposeInfo;"),
        row("AParcelWithoutAddress",
            {{QStringLiteral("AD=\"с. Гатне,Шевченка,12,-\""), QStringLiteral("AD=\"-,-,-,-\"")}},
            "участок 0023: Parcels/ParcelInfo — нет ParcelLocationInfo;"),
        row("AParcelWithoutPoints",
            {{QStringLiteral("MS=0.00,\r\nN=1,NP=\"1\",X=5540000.00,Y=4254000.00,MX=0.00,MY=0.00,\r\n"
                             "N=2,NP=\"2\",X=5540000.00,Y=4254050.00,MX=0.00,MY=0.00,\r\n"
                             "N=3,NP=\"3\",X=5540050.00,Y=4254050.00,MX=0.00,MY=0.00,\r\n"
                             "N=4,NP=\"4\",X=5540050.00,Y=4254000.00,MX=0.00,MY=0.00,\r\n"
                             "N=5,NP=\"1\",X=5540000.00,Y=4254000.00,MX=0.00,MY=0.00\r\n"),
              QStringLiteral("MS=0.00\r\n")}},
            "участок 0023: ParcelInfo/ParcelMetricInfo — нет Externals (у участка нет ни одной точки границы);"),
        row("AnOwnerWithoutName",
            {{QStringLiteral("NM=\"Петренко Валентин Сергійович| Василенко Любов Іванівна\""),
              QStringLiteral("NM=\"| Василенко Любов Іванівна\"")}},
            "владелец 1: Authentication/NaturalPerson — нет FullName;"),
        row("OwnersWithoutPassports",
            {{QStringLiteral("PP=\"804|804,ПВ|ПВ,СН 123456|СК 654321\""), QStringLiteral("PP=\"-\"")}},
            "владелец «Петренко Валентин Сергійович», владелец «Василенко Любов Іванівна»: "
            "Authentication/NaturalPerson — нет Passport;"),
        row("OwnersWithoutAddresses",
            {{QStringLiteral(
                  "AU=\"804|804,08160|08160,Київська|Київська,Києво-Святошинський|Києво-Святошинський,с. Гатне|с. "
                  "Гатне,Шевченка|Шевченка,12|12,-|-,-|-\""),
              QStringLiteral("AU=\"-\"")}},
            "владелец «Петренко Валентин Сергійович», владелец «Василенко Любов Іванівна»: "
            "Authentication/NaturalPerson — нет Address;"),
        row("ADocumentWithoutDate", {{QStringLiteral("TD=\"006,12.03.2008,"), QStringLiteral("TD=\"006,-,")}},
            "участок 0023: ParcelInfo/TechnicalDocumentationInfo — нет DraftingDate, "
            "элементов DocumentList 0, а нужно не менее 3;"),
        row("ADocumentWithoutKind", {{QStringLiteral("TD=\"006,"), QStringLiteral("TD=\"-,")}},
            "участок 0023: ParcelInfo/TechnicalDocumentationInfo — нет DocumentationType, "
            "элементов DocumentList 0, а нужно не менее 3;"),
        row("AQuarterWithoutNumber", {{QStringLiteral("BC=\"005\""), QStringLiteral("BC=\"-\"")}},
            "кадастровая зона: CadastralQuarters/CadastralQuarterInfo — нет CadastralQuarterNumber;"),
        row("NeighboursWithoutPoints", {{neighbourPoints, QString()}, {otherNeighbourPoints, QString()}},
            "смежник «Коваленко Олег Олегович», смежник «Землі запасу»: AdjacentUnits/AdjacentUnitInfo — нет "
            "AdjacentBoundary, нет Proprietor (нет ни одной точки границы)."),
    };
}

// "in4/example.in4" gives "in4_example_in4".
std::string caseName(const QString& relative)
{
    std::string name = relative.toStdString();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Every IN4 and XML file of the tests, opened as they are, and the IN4 rows.
std::vector<SavedProject> savedProjects()
{
    const QDir data(QStringLiteral(SARTOL_TEST_DATA));
    QStringList files;
    for (QDirIterator each(data.path(), {QStringLiteral("*.in4"), QStringLiteral("*.IN4"), QStringLiteral("*.xml")},
                           QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();)
        files << each.next();
    files.sort();
    std::vector<SavedProject> rows;
    for (const QString& file : files) rows.push_back({caseName(data.relativeFilePath(file)), file, {}, nullptr});
    for (SavedProject& row : in4Variants()) rows.push_back(std::move(row));
    // Lines of a single point, and lines a file read names, among segments.
    for (const char* file : {"in4/example.in4", "in4w/coordinates_2.in4", "xmlexchange/neighbours_without_points.xml"})
        rows.push_back(
            {caseName(QString::fromLatin1(file)) + "_by_segments", data.filePath(QString::fromLatin1(file)), {}, nullptr, true});
    return rows;
}

class SchemaFailureTold : public XmlRoundTripFixture, public ::testing::WithParamInterface<SavedProject> {
protected:
    // The row's project saved as XML; empty for a file that does not open as a project.
    QByteArray saved()
    {
        const SavedProject& row = GetParam();
        app().settings.prznOtr = row.bySegments;
        if (!row.replaced.empty()) return saveIn4Variant(row.file, QStringLiteral("variant"), row.replaced);
        const bool in4 = row.file.endsWith(QLatin1String(".in4"), Qt::CaseInsensitive);
        const bool opened = in4 ? bool(In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(row.file))
                                : bool(reader.OpenXml(row.file, &outcome));
        return opened ? saveXml(QStringLiteral("saved.xml")) : QByteArray();
    }
};

void PrintTo(const SavedProject& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace

// A save names in one warning, as the schema would not pass the file, exactly the elements
// xmllint finds lacking a child or empty in what it wrote, each with what it lacks, and
// names none where xmllint finds none; it writes the file all the same. Over every project
// the tests hold and IN4 files each without one value.
TEST_P(SchemaFailureTold, TheSaveNamesExactlyTheElementsTheSchemaFindsMissingOrEmpty)
{
    const QByteArray bytes = saved();
    if (bytes.isEmpty() && GetParam().replaced.empty() && lastError.isEmpty()) {
        GTEST_SKIP() << "not a project";
    }
    ASSERT_EQ(lastError.toStdString(), "");
    ASSERT_FALSE(bytes.isEmpty());
    const QStringList failing = lastWarnings.filter(SchemaToldMatch::kFailsSchema);
    ASSERT_LE(failing.size(), 1) << failing.join(u'\n').toStdString();
    if (const char* told = GetParam().told) {
        EXPECT_TRUE(failing.join(u'\n').contains(QString::fromUtf8(told))) << failing.join(u'\n').toStdString();
    }

    const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(lastWarnings, bytes);
    EXPECT_EQ(mismatch.untold, std::vector<std::string>{}) << "xmllint finds these, the save does not name them";
    EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{}) << "the save names these, xmllint does not find them";
}

INSTANTIATE_TEST_SUITE_P(Table, SchemaFailureTold, ::testing::ValuesIn(savedProjects()),
                         [](const auto& info) { return info.param.name; });
