#include <QLocale>
#include <gtest/gtest.h>

#include "editors/ExecutorValues.h"
#include "editors/FirmRegister.h"
#include "editors/KoatuuCode.h"
#include "editors/OutlineRows.h"
#include "editors/QuarterFields.h"
#include "editors/QuarterHeader.h"
#include "editors/QuarterStats.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

namespace {

const QLocale kComma(QLocale::Ukrainian, QLocale::Ukraine);

TEST(KoatuuCodeTest, PartsSplitAndJoinAsTheBoxesHoldThem)
{
    const struct {
        const char* stored;
        KoatuuCode::Parts parts;
        const char* joined;
    } cases[] = {
        {"4622181200", {"46", "221", "812", "00"}, "4622181200"},
        {"46        ", {"46", "", "", ""}, "46        "},
        {"", {"", "", "", ""}, "          "},
        {"46 2  812", {"46", " 2 ", " 81", "2"}, "46 2  812"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(KoatuuCode::split(QString::fromUtf8(c.stored)), c.parts);
        EXPECT_EQ(KoatuuCode::join(c.parts), QString::fromUtf8(c.joined));
    }
    // A short part shortens the code and shifts the later parts.
    EXPECT_EQ(KoatuuCode::join({"46", "22", "812", "00"}), QStringLiteral("4622812" "00"));
}

// The shipped template as the project's document.
class QuarterHeaderTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_TRUE(project->CreateXMLF());
    }
    XmlElem at(const QString& path) const { return XmlOps::selectSingle(project->mDOMDocument.root(), path); }
    QString text(const QString& path) const { return XmlOps::text(at(path)); }
    QStringList children(const QString& path) const
    {
        QStringList names;
        for (XmlElem child = at(path).first_child(); child; child = child.next_sibling()) names << XmlOps::name(child);
        return names;
    }
    void write(QuarterHeaderValues& values) { QuarterHeader::write(project->mDOMDocument, values); }
    QuarterHeaderValues read()
    {
        QuarterHeaderValues values;
        QuarterHeader::read(project->mDOMDocument, app(), values);
        return values;
    }
};

TEST_F(QuarterHeaderTest, TheCoordinateSystemGetsTheChildOfItsCodeAndParameter)
{
    const struct {
        const char* code;
        const char* parameter;
        QStringList children;
    } cases[] = {
        {"2", "C", {"SC63", "C"}}, {"2", "Х", {"SC63", "X"}}, {"2", "", {"SC63"}}, {"2", "Q", {"SC63"}},
        {"0", "", {"SC42"}},       {"4", "X", {"USC2000"}},   {"7", "", {}},       {"Custom", "", {"Custom"}},
    };
    const QString system = QStringLiteral("//InfoPart/MetricInfo/CoordinateSystem");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(project->CreateXMLF());
        QuarterHeaderValues values;
        values.coordinateCode = QString::fromUtf8(c.code);
        values.coordinateParameter = QString::fromUtf8(c.parameter);
        write(values);
        QStringList found = children(system);
        if (!found.isEmpty()) found += children(system + u'/' + found.first());
        EXPECT_EQ(found, c.children);
        EXPECT_EQ(children(QStringLiteral("//MetricInfo/HeightSystem")), QStringList{"Baltic77"});
        EXPECT_EQ(children(QStringLiteral("//MetricInfo/MeasurementUnit")), QStringList{"M"});
    }
    // A second child stays before the new one.
    XmlElem holder = at(system);
    XmlOps::appendChild(holder, XmlOps::createElementBeside(holder, QStringLiteral("Local")));
    QuarterHeaderValues values;
    values.coordinateCode = QStringLiteral("5");
    write(values);
    EXPECT_EQ(children(system), (QStringList{"Local", "WGS84"}));
}

TEST_F(QuarterHeaderTest, ValuesWrittenAreReadBackWithTheirRules)
{
    QuarterHeaderValues values;
    values.fileDate = QStringLiteral("05.03.2024");
    values.formatVersion = QStringLiteral("0.7");
    values.software = QStringLiteral("Сартол");
    values.executor.chiefName = QStringLiteral("Коваль  Петро Іванович");
    values.executor.licenseIssuedDate = QStringLiteral("01.02.2013");
    values.executor.chiefQualificationDate = QString();
    values.executor.identificationCode = QStringLiteral("12345678");
    values.executor.region = QStringLiteral("Київська");
    values.executor.district = QStringLiteral("м. Біла Церква");
    values.executor.phone = QStringLiteral("044 123");
    values.localAuthorityHead = QStringLiteral("Шевченко Тарас Григорович Старший");
    at(QStringLiteral("//ServiceInfo/FileID/FileGUID")).text().set("{GUID}");
    write(values);

    EXPECT_EQ(values.fileId, QStringLiteral("{GUID}"));
    EXPECT_EQ(text("//ServiceInfo/FileID/FileDate"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(text("//Executor/Chief/ChiefName/FirstName"), QString());
    EXPECT_EQ(text("//Executor/Chief/ChiefName/MiddleName"), QStringLiteral("Петро Іванович"));
    EXPECT_EQ(text("//License/LicenseIssuedDate"), QStringLiteral("2013-02-01"));
    EXPECT_EQ(text("//Executor/EDRPOU"), QStringLiteral("12345678"));
    EXPECT_EQ(text("//Executor/Address/Region"), QStringLiteral("Київська область"));
    EXPECT_EQ(text("//Executor/Address/District"), QStringLiteral("м. Біла Церква"));
    EXPECT_EQ(text("//Executor/Executor/ContactInfo/Phone"), QStringLiteral("044 123"));
    EXPECT_EQ(text("//RegionalContacts/LocalAuthorityHead/MiddleName"), QStringLiteral("Григорович Старший"));

    const QuarterHeaderValues shown = read();
    EXPECT_EQ(shown.fileId, QStringLiteral("{GUID}"));
    EXPECT_EQ(shown.fileDate, QStringLiteral("05032024"));
    EXPECT_EQ(shown.executor.chiefName, QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(shown.executor.region, QStringLiteral("Київська"));
    EXPECT_EQ(shown.executor.identificationCode, QStringLiteral("12345678"));
}

TEST_F(QuarterHeaderTest, RegionAndDistrictWordsAreAddedOnlyWhenMissing)
{
    const struct {
        const char* region;
        const char* storedRegion;
        const char* district;
        const char* storedDistrict;
    } cases[] = {
        {"Київська", "Київська область", "Фастівський", "Фастівський район"},
        {"Київська область", "Київська область", "Фастівський район", "Фастівський район"},
        {" ", "", "м. Фастів", "м. Фастів"},
        {"Київська обл.", "Київська обл.", "Фастівський р-н", "Фастівський р-н"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        QuarterHeaderValues values;
        values.executor.region = QString::fromUtf8(c.region);
        values.executor.district = QString::fromUtf8(c.district);
        write(values);
        EXPECT_EQ(text("//Executor/Address/Region"), QString::fromUtf8(c.storedRegion));
        EXPECT_EQ(text("//Executor/Address/District"), QString::fromUtf8(c.storedDistrict));
    }
}

// Writing one of the two codes empties the other, so a shorter code replacing a longer
// one is what the next read shows.
TEST_F(QuarterHeaderTest, TheIdentificationCodeGoesByItsLengthAndEmptiesTheOther)
{
    QuarterHeaderValues values;
    values.executor.identificationCode = QStringLiteral("1234567890");
    write(values);
    EXPECT_EQ(text("//Executor/TaxNumber"), QStringLiteral("1234567890"));
    values.executor.identificationCode = QStringLiteral("87654321");
    write(values);
    EXPECT_EQ(text("//Executor/EDRPOU"), QStringLiteral("87654321"));
    EXPECT_EQ(text("//Executor/TaxNumber"), QString());
    EXPECT_EQ(read().executor.identificationCode, QStringLiteral("87654321"));
}

// Reading changes nothing; a write of the address gives it the program's country.
TEST_F(QuarterHeaderTest, MissingServiceElementsReadAsDefaultsAndAreNotMade)
{
    XmlOps::remove(at(QStringLiteral("//ServiceInfo")));
    at(QStringLiteral("//Executor/Address/Country")).text().set("643");
    const QuarterHeaderValues shown = read();
    EXPECT_EQ(text("//Executor/Address/Country"), QStringLiteral("643"));
    EXPECT_EQ(shown.fileId, QStringLiteral("-"));
    EXPECT_EQ(shown.formatVersion, QStringLiteral("0.7"));
    EXPECT_EQ(shown.fileDate, QStringLiteral("05032024"));
    EXPECT_EQ(shown.software, QStringLiteral("Сартол"));
    EXPECT_EQ(shown.softwareVersion, QStringLiteral("1.2.3"));
    QuarterHeaderValues copy = shown;
    write(copy);
    EXPECT_EQ(text("//Executor/Address/Country"), QStringLiteral("804"));
    EXPECT_FALSE(at(QStringLiteral("//ServiceInfo/FormatVersion")));
}

// --- Quarter fields -------------------------------------------------------------------

TEST_F(QuarterHeaderTest, AnAreaThatIsNoNumberKeepsItsValueAndTheRestIsWritten)
{
    project->AB_SQkv = 12.345678;
    project->PB_Perimetr = 100.5;
    QuarterFieldValues shown = QuarterFields::read(*project, QStringLiteral("0.0000"), kComma);
    EXPECT_EQ(shown.area, QStringLiteral("12,3457"));
    EXPECT_EQ(shown.perimeter, QStringLiteral("100,5"));
    EXPECT_FALSE(shown.companyName);

    shown.area = QString();
    shown.perimeter = QStringLiteral("200,25");
    shown.zone = QStringLiteral("01");
    QuarterFields::write(*project, shown);
    EXPECT_EQ(project->AB_SQkv, 12.345678);
    EXPECT_EQ(project->PB_Perimetr, 200.25);
    EXPECT_EQ(project->SD_ZonaCadastr, QStringLiteral("01"));
}

// --- Firms ---------------------------------------------------------------------------

TEST_F(QuarterHeaderTest, AFirmFillsByItsFirstExactNameWithItsRules)
{
    FirmRegister& firms = firmRegister();
    ASSERT_TRUE(firms.domFirms().loadBytes(
        "<Firms>"
        "<Firm><CompanyName>Геодезист</CompanyName><TaxNamber>1234567890</TaxNamber><EDRPOU> </EDRPOU>"
        "<ChiefName><LastName>Коваль</LastName><MiddleName>Іванович</MiddleName></ChiefName>"
        "<ExecutorName><FirstName> Ганна </FirstName></ExecutorName><Phone>044</Phone></Firm>"
        "<Firm><CompanyName>Геодезист</CompanyName><EDRPOU>99</EDRPOU></Firm>"
        "<Firm><CompanyName>Земля</CompanyName><TaxNamber>1234567890</TaxNamber><EDRPOU>12345678</EDRPOU>"
        "<Address><Region>Київська</Region></Address></Firm>"
        "</Firms>"));
    EXPECT_FALSE(ExecutorFill::findFirm(firms, QStringLiteral("Геодезист ")));
    const ExecutorValues first = ExecutorFill::fromFirm(ExecutorFill::findFirm(firms, QStringLiteral("Геодезист")),
                                                        QStringLiteral("Геодезист"));
    EXPECT_EQ(first.identificationCode, QStringLiteral("1234567890"));
    EXPECT_EQ(first.chiefName, QStringLiteral("Коваль Іванович"));
    EXPECT_EQ(first.executorName, QStringLiteral("Ганна"));
    EXPECT_EQ(first.phone, QStringLiteral("044"));
    EXPECT_EQ(first.region, QString());
    const ExecutorValues second =
        ExecutorFill::fromFirm(ExecutorFill::findFirm(firms, QStringLiteral("Земля")), QStringLiteral("Земля"));
    EXPECT_EQ(second.identificationCode, QStringLiteral("12345678"));
    EXPECT_EQ(second.region, QStringLiteral("Київська"));
}

// --- Statistics and outline -------------------------------------------------------------

class QuarterStatsTest : public ModelFixture {
protected:
    mUgodie& addLandUse(const QString& kind, const QString& code, double area)
    {
        auto landUse = project->colUgodies.Add();
        landUse->StrOpis = kind;
        landUse->CN_KodUgF6Zem = code;
        landUse->AL_PlosadUg = area;
        return *landUse;
    }
    static QStringList values(const std::vector<QuarterStats::Row>& rows)
    {
        QStringList found;
        for (const auto& row : rows) found << row.value;
        return found;
    }
    static QStringList labels(const std::vector<QuarterStats::Row>& rows)
    {
        QStringList found;
        for (const auto& row : rows) found << row.label;
        return found;
    }
};

// The agricultural sum is rounded to the mask before it enters the total.
TEST_F(QuarterStatsTest, TheClassViewRoundsTheAgriculturalSumFirst)
{
    for (const char* code : {"05", "07", "12", "01"}) addLandUse(mUgodie::kLandUse, QString::fromUtf8(code), 0.00004);
    addLandUse(mUgodie::kLease, QStringLiteral("05"), 2);
    const auto summary = QuarterStats::summary(*project, QStringLiteral("0.0000"));
    EXPECT_EQ(labels(summary.classes), (QStringList{"Всего", "    С/х угодия", "        Пашня", "        Многолетние насажд.",
                                                    "        Пастбище", "    Постройки"}));
    EXPECT_EQ(values(summary.classes), (QStringList{"0.0001", "0.0001", "0.0000", "0.0000", "0.0000", "0.0000"}));
    EXPECT_EQ(summary.totals[6].label, QStringLiteral("Сумма площадей угодий"));
    EXPECT_EQ(summary.totals[6].value, QStringLiteral("0.0002"));
    EXPECT_EQ(summary.totals[9].value, QStringLiteral("2.0000"));
}

TEST_F(QuarterStatsTest, CodesFiveAndZeroFiveAreArableAndAPaddedCodeIsNot)
{
    addLandUse(mUgodie::kLandUse, QStringLiteral("05"), 1);
    addLandUse(mUgodie::kLandUse, QStringLiteral("5"), 2);
    addLandUse(mUgodie::kLandUse, QStringLiteral("5 "), 4);
    const auto classes = QuarterStats::summary(*project, QStringLiteral("0.00")).classes;
    EXPECT_EQ(classes[2].value, QStringLiteral("3.00"));
    EXPECT_EQ(classes[5].value, QStringLiteral("4.00"));
}

// The land-code classifier's codes of arable land, perennial plantings and pastures count
// in the classes of the form's codes; a land use read with its KVZU code alone counts by it.
TEST_F(QuarterStatsTest, TheClassifiersCodesCountInTheClassesOfTheirLand)
{
    addLandUse(mUgodie::kLandUse, QStringLiteral("001.01"), 1);
    addLandUse(mUgodie::kLandUse, QStringLiteral("002.03"), 2);
    addLandUse(mUgodie::kLandUse, QStringLiteral("002.02"), 4);
    addLandUse(mUgodie::kLandUse, QStringLiteral("002.01"), 8);
    addLandUse(mUgodie::kLandUse, QString(), 16).CN_KodUgKVZU = QStringLiteral("001.01");
    const auto summary = QuarterStats::summary(*project, QStringLiteral("0.00"));
    EXPECT_EQ(values(summary.classes), (QStringList{"31.00", "23.00", "17.00", "2.00", "4.00", "8.00"}));
    EXPECT_EQ(labels(QuarterStats::byCode(*project, QStringLiteral("0.00"))),
              (QStringList{"001.01 - 2 угод.", "002.03 - 1 угод.", "002.02 - 1 угод.", "002.01 - 1 угод.", "ВСЕГО - 5 угод."}));
}

TEST_F(QuarterStatsTest, TheCodeViewStartsWithTheFirstLandUseOfAnyKind)
{
    EXPECT_EQ(labels(QuarterStats::byCode(*project, QStringLiteral("0.00"))), (QStringList{" - 0 угод.", "ВСЕГО - 0 угод."}));
    addLandUse(mUgodie::kLease, QStringLiteral("99"), 5);
    addLandUse(mUgodie::kLandUse, QStringLiteral("01"), 1.5);
    addLandUse(mUgodie::kLandUse, QStringLiteral("01"), 1);
    addLandUse(mUgodie::kLandUse, QStringLiteral("05"), 2);
    const auto rows = QuarterStats::byCode(*project, QStringLiteral("0.00"));
    EXPECT_EQ(labels(rows), (QStringList{"99 - 0 угод.", "01 - 2 угод.", "05 - 1 угод.", "ВСЕГО - 3 угод."}));
    EXPECT_EQ(values(rows), (QStringList{"0.00", "2.50", "2.00", "4.50"}));
}

TEST_F(QuarterStatsTest, OutlineRowsShowNorthingUnderXAndStopAtAMissingPoint)
{
    const auto point = project->colPoints.Add(12.346, 45.671);
    project->ColMetric = {point->p_Id, point->p_Id, QStringLiteral("none"), point->p_Id};
    const auto rows = OutlineRows::rows(*project, QStringLiteral("0.00"), kComma);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].number, QStringLiteral("2"));
    EXPECT_EQ(rows[0].northing, QStringLiteral("45,67"));
    EXPECT_EQ(rows[0].easting, QStringLiteral("12,35"));
    EXPECT_EQ(rows[0].key, point->p_Id);

    // An outline longer than a 16-bit count is listed whole.
    project->ColMetric = QStringList(40000, point->p_Id);
    const auto all = OutlineRows::rows(*project, QStringLiteral("0.00"), kComma);
    ASSERT_EQ(all.size(), 40000u);
    EXPECT_EQ(all.back().number, QStringLiteral("40000"));
}

}  // namespace
