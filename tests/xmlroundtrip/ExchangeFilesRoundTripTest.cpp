#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

#include "In4CannotCarry.h"
#include "SchemaErrorsHeld.h"
#include "XmlRoundTripFixture.h"
#include "app/AppState.h"

namespace {

// The texts of an element with every blank taken out: a name's parts split otherwise
// read the same.
QString comparable(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// Values the IN4 text carries (an element's text, or a count), as the XML file holds them.
const char* const kIn4Carries[] = {
    "//CadastralZoneNumber", "//CadastralQuarterNumber", "//ParcelMetricInfo/ParcelID", "//ParcelMetricInfo/Area/Size",
    "//CategoryPurposeInfo/Purpose", "//CategoryPurposeInfo/Use", "//OwnershipInfo/Code",
    "//TechnicalDocumentationInfo/DocumentationType", "//TechnicalDocumentationInfo/DraftingDate", "//CompanyName",
    "count(//Point)", "//Point[2]/X", "//Point[2]/Y", "count(//ProprietorInfo)",
    "//ProprietorInfo[1]//FullName", "//ProprietorInfo[1]//TaxNumber", "//ProprietorInfo[1]//LegalEntity/Name",
    "//ProprietorInfo[1]//LegalEntity/EDRPOU", "//ProprietorInfo[1]//Passport/DocumentType",
    "//ProprietorInfo[1]//Passport/PassportSeries", "//ProprietorInfo[1]//Passport/PassportNumber",
    "//ProprietorInfo[1]/ParcelPart", "//ProprietorInfo[1]/ProprietorCode", "//ProprietorInfo[1]//Address",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification/Document",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification/DocumentDate",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification/DocumentNumber",
    "//ProprietorInfo[2]//FullName", "//ProprietorInfo[2]/ParcelPart", "count(//LandParcelInfo)",
    "//LandParcelInfo/LandCode", "//LandParcelInfo/MetricInfo/Area/Size", "//Leasee//Name", "//Leasee//EDRPOU",
    "//Leasee//FullName", "//Leasee//TaxNumber",
    "//LeaseAgreement/Area", "//LeaseAgreement/RegistrationNumber", "//LeaseAgreement/RegistrationDate",
    "//LeaseAgreement/Rent/MoneyRent", "//Subleasee//FullName", "//Subleasee//TaxNumber", "//SubleaseInfo//Area",
    "//SubleaseInfo//RegistrationNumber", "//SubleaseInfo//RegistrationDate", "//SubleaseInfo//MoneySubrent",
    "//RestrictionInfo/RestrictionCode", "//RestrictionInfo/RegistrationNumber", "//RestrictionInfo/RegistrationDate",
    "//RestrictionTerm/Permanent", "count(//AdjacentUnitInfo)", "count(//ParcelInfo)", "count(//Leases/LeaseInfo)",
    "count(//Subleases/SubleaseInfo)", "count(//Restrictions/RestrictionInfo)",
};


// Placeholder points that no contour names: the IN4 text has no point to carry them.
const char* const kPlaceholderMetric[] = {"count(//Point)", "//Point[2]/X", "//Point[2]/Y"};

bool placeholderMetric(const QString& file, const char* carried)
{
    return file == QLatin1String("placeholder_points.xml")
           && std::any_of(std::begin(kPlaceholderMetric), std::end(kPlaceholderMetric),
                          [&](const char* metric) { return qstrcmp(metric, carried) == 0; });
}

// The objects a file gives without a point of which IN4 carries no value either (a
// neighbour known by its cadastral number alone), by what their values' paths name. IN4
// carries them as mere places, and the XML file of that text leaves them out, as the schema
// takes none without its boundary, and names them.
const struct {
    const char* file;
    const char* object;
} kWithoutPoints[] = {
    {"blank_codes.xml", "AdjacentUnitInfo"},
};

bool ofObjectWithoutPoints(const QString& file, const char* carried)
{
    return std::any_of(std::begin(kWithoutPoints), std::end(kWithoutPoints), [&](const auto& without) {
        return file == QLatin1String(without.file) && QLatin1String(carried).contains(QLatin1String(without.object));
    });
}

// The names of the children xmllint says an element lacks or expects instead.
QSet<QString> expectedNames(const QString& error)
{
    const qsizetype at = error.indexOf(QLatin1String("Expected is"));
    const qsizetype open = at < 0 ? -1 : error.indexOf(u'(', at);
    if (open < 0) return {};
    static const QRegularExpression name(QStringLiteral("[A-Za-z_]+"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : name.globalMatch(error.mid(open))) names.insert(match.captured());
    return names;
}

// Whether the error is one the file holds: the same message, or a lack of required
// children the file had already: told on another element (the one that follows it in
// the file, the parent once the save has left out what followed) or with fewer names,
// of a child the file gave invalid (the save leaves an empty one out), or of children
// the file has nowhere (shown once the template filled a lack before it).
bool heldAlready(const QSet<QString>& held, const QByteArray& file, const QString& error)
{
    if (held.contains(error)) return true;
    const QSet<QString> lack = expectedNames(error);
    if (lack.isEmpty()) return false;
    const bool told = std::any_of(held.begin(), held.end(), [&](const QString& h) {
        const QSet<QString> heldLack = expectedNames(h);
        const bool wrongItself = lack.size() == 1 && h.startsWith(QStringLiteral("element %1:").arg(*lack.begin()));
        return wrongItself || (!heldLack.isEmpty() && heldLack.contains(lack));
    });
    return told || std::none_of(lack.begin(), lack.end(), [&](const QString& name) {
        const QByteArray open = '<' + name.toUtf8();
        return file.contains(open + '>') || file.contains(open + ' ') || file.contains(open + "/>");
    });
}

}  // namespace

class ExchangeFilesRoundTripTest : public XmlRoundTripFixture {
protected:
    static QStringList exchangeFiles()
    {
        return QDir(QStringLiteral(SARTOL_TEST_DATA "/xmlexchange")).entryList({QStringLiteral("*.xml")}, QDir::Files);
    }

    // Every exchange file of the tests: those written by other programs and those the
    // reader's, editors' and checks' tests read, by their path.
    static QStringList everyExchangeFile()
    {
        QStringList files;
        QDirIterator found(QStringLiteral(SARTOL_TEST_DATA), {QStringLiteral("*.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString file = found.next();
            if (readFile(file).contains("<UkrainianCadastralExchangeFile")) files << file;
        }
        files.sort();
        return files;
    }

    // The errors a file holds, those xmllint shows only once the save has set its
    // sections in order included (SchemaErrorsHeld).
    QSet<QString> errorsTheFileHolds(const QString& file)
    {
        return SchemaErrorsHeld::of(readFile(file), [this](const QByteArray& bytes) { return errorsOfBytes(bytes); });
    }

    QStringList errorsOfBytes(const QByteArray& bytes)
    {
        const QString copy = path(QStringLiteral("unmasked.xml"));
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly)) return {QStringLiteral("not written")};
        out.write(bytes);
        out.close();
        return schemaErrors(copy).value_or(QStringList{QStringLiteral("no xmllint")});
    }

    // A name for the saved copy of a test file: its folder and name.
    static QString savedName(const QString& file)
    {
        return QFileInfo(file).dir().dirName() + u'_' + QFileInfo(file).fileName();
    }

    // Each file saved by save under its own name (savedName); the saved files, in order.
    QStringList savedEach(const QStringList& files, const std::function<void(const QString&, const QString&)>& save)
    {
        QStringList saved;
        for (const QString& file : files) {
            save(file, savedName(file));
            saved << path(savedName(file));
        }
        return saved;
    }

    // A value as the IN4 text carries it: a coordinate with the two decimals the program
    // writes there, an area with the four (a file's own area is written as the file had it).
    static QString carriedValue(const QByteArray& file, const char* path)
    {
        const QString value = valueAt(file, QLatin1String(path));
        if (value.isEmpty()) return value;
        if (QLatin1String(path).startsWith(QLatin1String("//Point["))) return QString::number(value.toDouble(), 'f', 2);
        if (QLatin1String(path).endsWith(QLatin1String("/Area/Size"))) return QString::number(value.toDouble(), 'f', 4);
        return value;
    }

    static QString hectares(const QByteArray& xml, const QString& area)
    {
        const double size = textIn(xml, area + QStringLiteral("/Size")).toDouble();
        const bool squareMetres = textIn(xml, area + QStringLiteral("/MeasurementUnit")).contains(u"кв");
        return QString::number(squareMetres ? size / 10000 : size, 'f', 4);
    }

    static QString valueAt(const QByteArray& xml, const QString& path)
    {
        return path.startsWith(QLatin1String("count(")) ? QString::number(countIn(xml, path.mid(6).chopped(1)))
                                                         : comparable(textIn(xml, path));
    }
};

// Every exchange file of the tests, valid or not, opened and saved with the zone
// numbered as the program starts: the save adds no schema error the file did not hold
// already (the same message for the same element).
TEST_F(ExchangeFilesRoundTripTest, OpenAndSaveAddsNoSchemaError)
{
    app().settings.flag1051 = ModelSettings().flag1051;
    const QStringList files = everyExchangeFile();
    ASSERT_GE(files.size(), 10);
    const QStringList saved =
        savedEach(files, [this](const QString& file, const QString& name) { openAndSave(file, name); });
    const QHash<QString, QSet<QString>> errors = schemaErrorsOfEach(saved);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QSet<QString> held = errorsTheFileHolds(file);
        for (const QString& error : errors.value(path(savedName(file)))) EXPECT_TRUE(held.contains(error)) << error.toStdString();
    }
}

// What a file holds that the program does not model, or models otherwise, is written
// back as the file had it.
TEST_F(ExchangeFilesRoundTripTest, ASaveKeepsWhatTheFileHeld)
{
    const struct {
        const char* file;
        const char* path;
        const char* held;
    } cases[] = {
        {"surveyed_parcel.xml", "//CadastralZoneNumber", "4625586200:06"},
        {"surveyed_parcel.xml", "count(//KOATUU)", "0"},
        {"surveyed_parcel.xml", "//InfoLandWork/Executor/Executor/ExecutorName/LastName", "Прізвище виконавця перше"},
        {"surveyed_parcel.xml", "//ProprietorInfo[1]//FullName/FirstName", "Ім'я власника"},
        {"surveyed_parcel.xml", "//ProprietorInfo[2]//FullName/LastName", "Прізвище співвласника"},
        {"surveyed_parcel.xml", "//ProprietorInfo[1]//Address/Region", "Регіон"},
        {"surveyed_parcel.xml", "//ProprietorInfo[1]//Address/District", "Район"},
        {"surveyed_parcel.xml", "//ProprietorInfo[1]/ParcelPart/Part/Denominator", "2"},
        {"surveyed_parcel.xml", "//AdjacentUnitInfo[1]//FullName/MiddleName", "По батькові суміжника"},
        {"surveyed_parcel.xml", "count(//AdjacentUnitInfo/AdditionalInfoBlock)", "0"},
        {"surveyed_parcel.xml", "count(//AdjacentUnitInfo/Proprietor/*/Passport)", "0"},
        {"surveyed_parcel.xml", "count(//InfoLandWork/Executor/Executor[2]/ExecutorName/MiddleName)", "0"},
        {"placeholder_points.xml", "count(//PointInfo/Point)", "3"},
        {"placeholder_points.xml", "//Polyline/PL/ULID", "-1"},
        {"placeholder_points.xml", "//ParcelMetricInfo/Externals/Boundary/Lines/Line/ULID", "-1"},
        {"placeholder_points.xml", "count(//ControlPoint/P)", "2"},
        {"placeholder_points.xml", "//CadastralZoneNumber", "0000000000:00"},
        {"without_metric.xml", "count(//PointInfo/Point)", "0"},
        {"without_metric.xml", "count(//ControlPoint/P)", "2"},
        {"without_metric.xml", "count(//PL)", "0"},
        {"without_metric.xml", "count(//@object_id)", "0"},
        {"without_metric.xml", "//InfoLandWork/Executor/TaxNumber", "0000000100"},
        {"leases_and_restrictions.xml", "count(//SubleaseInfo/SubleaseInfo)", "1"},
        {"leases_and_restrictions.xml", "//RestrictionTerm/Permanent", "безстроково"},
        {"leases_and_restrictions.xml", "//InfoLandWork/Executor/Executor/ExecutorName/FirstName", "Ім'я Друге"},
        {"leases_and_restrictions.xml", "//LeaseAgreement/Rent/OtherRent", "зерном"},
        // Values of one blank, as valid as any other, and the digits the coordinates had.
        {"blank_values.xml", "//InfoLandWork/Executor/CompanyName", " "},
        {"blank_values.xml", "//ProprietorInfo[1]//FullName/LastName", " "},
        {"blank_values.xml", "//Leasee//FullName/LastName", " "},
        {"blank_values.xml", "//Leasee//FullName/FirstName", " "},
        {"blank_values.xml", "//Leasee//Passport/IssuanceAuthority", " "},
        {"blank_values.xml", "//LeaseAgreement/Rent/OtherRent", " "},
        {"blank_values.xml", "//RestrictionTerm/Permanent", " "},
        {"blank_values.xml", "//Point[2]/X", "5520100.127"},
        {"blank_values.xml", "//Point[2]/Y", "4254050.004"},
        {"blank_values.xml", "//Point[3]/X", "5520150.5"},
        // An empty parcel number stays empty; a beneficiary without a name keeps its code.
        {"blank_values.xml", "//ParcelMetricInfo/ParcelID", ""},
        {"blank_values.xml", "count(//Beneficiaries/Beneficiary/LegalEntity)", "1"},
        {"blank_values.xml", "//Beneficiaries//EDRPOU", "00000002"},
        {"blank_values.xml", "//Beneficiaries//Address/Country", "804"},
        // What the file held is never pruned: a lease's term and registration, and the
        // lines of neighbours the file drew without points.
        {"blank_values.xml", "//LeaseAgreement/LeaseTerm/StartDate", "2020-01-01"},
        {"blank_values.xml", "//LeaseAgreement/RegistrationNumber", "101"},
        {"neighbours_without_points.xml", "count(//LeaseAgreement/LeaseTerm)", "1"},
        {"neighbours_without_points.xml", "count(//LeaseAgreement/RegistrationNumber)", "1"},
        {"neighbours_without_points.xml", "count(//AdjacentUnitInfo/AdjacentBoundary)", "2"},
        // A one-blank registration number of a lease and a sublease, and a restriction's
        // one-blank code.
        {"blank_codes.xml", "//LeaseAgreement/RegistrationNumber", " "},
        {"blank_codes.xml", "//SubleaseInfo//RegistrationNumber", " "},
        {"blank_codes.xml", "//RestrictionInfo/RestrictionCode", " "},
    };
    QString opened;
    QByteArray saved;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.path);
        if (opened != QLatin1String(c.file)) {
            opened = QLatin1String(c.file);
            saved = openAndSave(opened, opened);
        }
        const QString path = QLatin1String(c.path);
        const QString value = path.startsWith(QLatin1String("count("))
                                  ? QString::number(countIn(saved, path.mid(6).chopped(1)))
                                  : textIn(saved, path);
        EXPECT_EQ(value.toStdString(), c.held);
    }
}

// A file saved as IN4, opened again with the default settings and saved as XML keeps
// every value IN4 carries, its one parcel with co-owners among them, and its objects drawn
// without points with theirs; only an object IN4 carries as a mere place, without a point
// or a value, is left out, and named.
TEST_F(ExchangeFilesRoundTripTest, ThroughIn4AFileLosesNothingIn4Carries)
{
    for (const QString& name : exchangeFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray direct = openAndSave(name, name);
        const QByteArray via = throughIn4(name, QStringLiteral("via_") + name);
        ASSERT_FALSE(via.isEmpty());
        const QString emptyLeftOut = QStringLiteral("так как в них нет ни одного значения и ни одной точки границы");
        const bool leftOut = !lastWarnings.filter(emptyLeftOut).isEmpty();
        EXPECT_EQ(leftOut, ofObjectWithoutPoints(name, "AdjacentUnitInfo")) << lastWarnings.join(u'\n').toStdString();
        for (const char* carried : kIn4Carries) {
            if (placeholderMetric(name, carried) || ofObjectWithoutPoints(name, carried)) continue;
            EXPECT_EQ(carriedValue(via, carried).toStdString(), carriedValue(direct, carried).toStdString()) << carried;
        }
    }
}

// A restriction whose only value IN4 carries is a blank code is a restriction again once
// read from the IN4 text; the neighbour the file drew without points and named by its
// cadastral number alone, of which IN4 carries only that it is there, comes back without a
// point or a value, so the XML save leaves it out, which the schema takes no neighbour
// without its boundary, and names it.
TEST_F(ExchangeFilesRoundTripTest, ThroughIn4ABlankCodedRestrictionStaysARestriction)
{
    const QByteArray via = throughIn4(QStringLiteral("blank_codes.xml"), QStringLiteral("via_blank_codes.xml"));
    ASSERT_FALSE(via.isEmpty());
    EXPECT_EQ(countIn(via, QStringLiteral("//Restrictions/RestrictionInfo")), 1);
    EXPECT_EQ(countIn(via, QStringLiteral("//LandsParcel/LandParcelInfo")), 1);
    EXPECT_EQ(countIn(via, QStringLiteral("//AdjacentUnits/AdjacentUnitInfo")), 2);
    EXPECT_TRUE(lastWarnings.join(u'\n').contains(QStringLiteral(": смежник 3.")))
        << lastWarnings.join(u'\n').toStdString();
}

// A KOATUU code the dictionaries do not know names no region or district: the IN4 text
// holds only the code, and the words alone would name no place.
TEST_F(ExchangeFilesRoundTripTest, ThroughIn4AnUnknownKoatuuNamesNoPlace)
{
    const QByteArray via =
        throughIn4(QStringLiteral("neighbours_without_points.xml"), QStringLiteral("via_unknown_koatuu.xml"));
    ASSERT_FALSE(via.isEmpty());
    EXPECT_EQ(textIn(via, QStringLiteral("//ParcelLocationInfo/Region")).toStdString(), "");
    EXPECT_EQ(countIn(via, QStringLiteral("//ParcelLocationInfo/District")), 0);
}

// Every exchange file of the tests saved as IN4, opened again and saved as XML gains
// schema errors only for what IN4 cannot carry.
TEST_F(ExchangeFilesRoundTripTest, ThroughIn4AFileGainsErrorsOnlyForWhatIn4CannotCarry)
{
    const QStringList files = everyExchangeFile();
    const QStringList saved =
        savedEach(files, [this](const QString& file, const QString& name) { throughIn4(file, name); });
    const QHash<QString, QSet<QString>> errors = schemaErrorsOfEach(saved);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QSet<QString> held = errorsTheFileHolds(file);
        for (const QString& error : errors.value(path(savedName(file))))
            EXPECT_TRUE(heldAlready(held, readFile(file), error) || In4CannotCarry::why(error)) << error.toStdString();
    }
}


namespace {

const QString kFullFile = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// Values of the full file that IN4 has a place for, where a kind of what IN4 cannot
// carry lies at the same path: the first address beside the second, the first privilege
// beside the others, the first lessee beside the second.
const char* const kFullFileCarries[] = {
    "//ParcelMetricInfo/Error", "//LandParcelInfo[1]/MetricInfo/Error", "//LandParcelInfo[2]/MetricInfo/Error",
    "//ProprietorInfo[1]//FullName", "//ProprietorInfo[1]//TaxNumber", "//ProprietorInfo[1]/ParcelPart",
    "//ProprietorInfo[1]/ProprietorCode", "//ProprietorInfo[1]/Authentication/NaturalPerson/Address[1]",
    "//ProprietorInfo[1]/Authentication/NaturalPerson/Citizenship[1]", "//ProprietorInfo[1]//Passport/DocumentType",
    "//ProprietorInfo[1]//Passport/PassportSeries", "//ProprietorInfo[1]//Passport/PassportNumber",
    "//ProprietorInfo[1]/Privilege/RegistrationInfo[1]", "//ProprietorInfo[1]/PropertyAcquisitionJustification[1]/Document",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification[1]/DocumentDate",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification[1]/DocumentNumber",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification[2]/Document",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification[2]/DocumentDate",
    "//ProprietorInfo[1]/PropertyAcquisitionJustification[2]/DocumentNumber", "//ProprietorInfo[2]//LegalEntity/Name",
    "//ProprietorInfo[2]//EDRPOU", "//ProprietorInfo[2]/ParcelPart", "//ProprietorInfo[2]/ProprietorCode",
    "//ProprietorInfo[2]/Authentication/LegalEntity/Address[1]", "//ProprietorInfo[2]/Privilege/RegistrationInfo[1]",
    "//ProprietorInfo[2]/PropertyAcquisitionJustification[1]/Document",
    "//ProprietorInfo[2]/PropertyAcquisitionJustification[1]/DocumentDate",
    "//ProprietorInfo[2]/PropertyAcquisitionJustification[1]/DocumentNumber",
    "//RestrictionInfo[1]/RestrictionTerm/Time/StartDate", "//RestrictionInfo[1]/RestrictionTerm/Time/ExpirationDate",
    "//RestrictionInfo[1]/RestrictionTerm/Time/Duration", "count(//RestrictionInfo[1]/RestrictionTerm/Permanent)",
    "//RestrictionInfo[2]/RestrictionTerm/Permanent", "count(//RestrictionInfo[2]/RestrictionTerm/Time)",
    "//LeaseInfo[1]/ExecutivePowerDecision/ApprovalDate", "//LeaseInfo[1]/ExecutivePowerDecision/ApprovalDocumentNumber",
    "//LeaseInfo[1]/LeaseAgreement[1]/Leasees/Leasee[1]//FullName",
    "//LeaseInfo[1]/LeaseAgreement[1]/Leasees/Leasee[1]//TaxNumber", "//LeaseInfo[1]/LeaseAgreement[1]/Area",
    "//LeaseInfo[1]/LeaseAgreement[1]/Rent", "//LeaseInfo[1]/LeaseAgreement[1]/RegistrationNumber",
    "//LeaseInfo[1]/LeaseAgreement[1]/RegistrationDate", "//SubleaseInfo[1]/Subleasees/Subleasee[1]//Name",
    "//SubleaseInfo[1]/Subleasees/Subleasee[1]//EDRPOU", "//SubleaseInfo[1]/Subrent",
    "//InfoLandWork/Executor/Executor/ExecutorName",
};

// The areas of the parcel and its land uses, each compared in hectares whatever unit it
// is in.
const char* const kAreas[] = {"//ParcelMetricInfo/Area[1]", "//LandParcelInfo[1]/MetricInfo/Area",
                              "//LandParcelInfo[2]/MetricInfo/Area"};

// The kinds the issue of the full file names among what IN4 loses.
const char* const kNamedLosses[] = {
    "the legal mode", "a restriction's name", "its SE number", "its payment",
    "the lease decision's authority, document kind and name, and a second decision", "a second lease agreement",
    "the executor's code, licence, chief and address", "the file's receiver", "the land category",
};

// Each leaf of a file by its path from the root, with the values at it, as many times
// as the file has them.
QHash<QString, QStringList> leavesOf(const QByteArray& xml)
{
    QHash<QString, QStringList> leaves;
    QXmlStreamReader reader(xml);
    QStringList path;
    QString text;
    bool leaf = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            text.clear();
            leaf = true;
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement()) {
            if (leaf) leaves[QLatin1Char('/') + path.join(u'/')] << text.trimmed();
            path.removeLast();
            leaf = false;
        }
    }
    return leaves;
}

// The paths whose values differ between two files, counted as multisets.
QStringList differingPaths(const QByteArray& before, const QByteArray& after)
{
    const QHash<QString, QStringList> was = leavesOf(before);
    const QHash<QString, QStringList> is = leavesOf(after);
    QSet<QString> paths(was.keyBegin(), was.keyEnd());
    paths.unite(QSet<QString>(is.keyBegin(), is.keyEnd()));
    QStringList differing;
    for (const QString& path : paths) {
        QStringList a = was.value(path), b = is.value(path);
        a.sort();
        b.sort();
        if (a != b) differing << path;
    }
    differing.sort();
    return differing;
}

// The README's list of what the program does not do, its blanks made single.
QString readmeDoesNotDo()
{
    QFile file(QStringLiteral(SARTOL_TEST_DATA "/../../README.md"));
    const QString readme = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    const qsizetype from = readme.indexOf(QStringLiteral("## What it does not do yet"));
    const qsizetype to = readme.indexOf(QStringLiteral("\n## "), from + 1);
    return readme.mid(from, to - from).simplified();
}

}  // namespace

// The full file, every optional block filled, saved as IN4, opened again and saved as XML:
// every value IN4 has a place for comes back as the file had it (the dated restriction
// term with its dates, the privileges, each co-owner's code and grounds, the addresses
// without a word added, the areas' errors), and every other value that does not is of a
// kind the IN4 save's warning and the README name.
TEST_F(ExchangeFilesRoundTripTest, ThroughIn4TheFullFileKeepsWhatIn4HoldsAndNamesTheRest)
{
    const QByteArray direct = openAndSave(kFullFile, QStringLiteral("full_direct.xml"));
    const QByteArray via = throughIn4(kFullFile, QStringLiteral("full_via.xml"));
    ASSERT_FALSE(via.isEmpty());
    for (const char* carried : kFullFileCarries)
        EXPECT_EQ(valueAt(via, QLatin1String(carried)).toStdString(), valueAt(direct, QLatin1String(carried)).toStdString())
            << carried;
    for (const char* area : kAreas)
        EXPECT_EQ(hectares(via, QLatin1String(area)).toStdString(), hectares(direct, QLatin1String(area)).toStdString())
            << area;

    const QString readme = readmeDoesNotDo();
    QSet<QString> kindsSeen;
    for (const QString& path : differingPaths(direct, via)) {
        if (In4CannotCarry::computedBySave(path)) continue;
        const In4CannotCarry::Kind* kind = In4CannotCarry::kindOf(path);
        EXPECT_TRUE(kind) << "changed through IN4: " << path.toStdString();
        if (!kind) continue;
        if (kindsSeen.contains(QLatin1String(kind->readme))) continue;
        kindsSeen.insert(QLatin1String(kind->readme));
        EXPECT_TRUE(in4Warnings.contains(QString::fromUtf8(kind->warning))) << kind->warning << " at " << path.toStdString();
        EXPECT_TRUE(readme.contains(QString::fromUtf8(kind->readme))) << kind->readme;
    }
    for (const char* named : kNamedLosses) EXPECT_TRUE(kindsSeen.contains(QLatin1String(named))) << named;
    // The lines are compared above as the save numbers them, so the loss of those no object
    // is drawn from (the conflicts, the further stretches, the zone's outline) is checked by
    // its name.
    EXPECT_TRUE(in4Warnings.contains(QStringLiteral("линии границ, по которым не построен контур объекта")));
    EXPECT_TRUE(readme.contains(QStringLiteral("the boundary lines no object is drawn from")));
}
