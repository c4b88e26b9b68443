#include <QRegularExpression>

#include "app/AppState.h"
#include "support/XmlSaveFixture.h"

class SavingXMLGoldenTest : public XmlSaveFixture {};

TEST_F(SavingXMLGoldenTest, ACompleteQuarterIsWrittenAsTheGoldenFile)
{
    buildCompleteQuarter();
    const QByteArray written = saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_TRUE(lastWarnings.isEmpty());
    EXPECT_EQ(written, golden(QStringLiteral("complete.xml"), written));
}

// Points no contour uses leave the pool before the list is numbered, wherever they stand
// in it: the file is the one without them.
TEST_F(SavingXMLGoldenTest, PointsNoContourUsesChangeNothing)
{
    project->colPoints.Add(-500, -500);
    buildCompleteQuarter();
    project->colPoints.Add(9000, 9000);
    const QByteArray written = saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_EQ(written, golden(QStringLiteral("complete.xml"), written));
}

TEST_F(SavingXMLGoldenTest, ACompleteQuarterValidatesAgainstTheSchema)
{
    buildCompleteQuarter();
    saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const auto errors = schemaErrors(path(QStringLiteral("Квартал.xml")));
    if (!errors) GTEST_SKIP() << "schema or xmllint not available";
    EXPECT_TRUE(errors->isEmpty()) << errors->join(QLatin1Char('\n')).toStdString();
}

// Data the user left out makes the file invalid exactly where it is missing, and
// nowhere else: a value the schema wants that nobody gave is not written empty, and the
// schema names it as missing.
TEST_F(SavingXMLGoldenTest, MissingRequiredDataFailsOnlyOnThoseElements)
{
    buildCompleteQuarter();
    put(parcel->ParcelInfo(), QStringLiteral("TechnicalDocumentationInfo/DocumentationType"), QString());
    project->SD_ZonaCadastr.clear();
    const QByteArray written = saveXml();
    EXPECT_EQ(countIn(written, QStringLiteral("//DocumentationType")), 0);
    const auto errors = schemaErrors(path(QStringLiteral("Квартал.xml")));
    if (!errors) GTEST_SKIP() << "schema or xmllint not available";
    QStringList named;
    static const QRegularExpression faulty(QStringLiteral("element (\\w+):.*?(?:Expected is \\( (\\w+) \\))?\\.?$"));
    for (const QString& error : *errors) {
        const QRegularExpressionMatch match = faulty.match(error);
        named << (match.captured(2).isEmpty() ? match.captured(1) : match.captured(2));
    }
    named.removeDuplicates();
    named.sort();
    EXPECT_EQ(named, (QStringList{QStringLiteral("CadastralZoneNumber"), QStringLiteral("DocumentationType")}))
        << errors->join(QLatin1Char('\n')).toStdString();
}

// Saving again changes only the date; the file keeps its GUID and the quarter does not
// gather copies of the parcel's outline.
TEST_F(SavingXMLGoldenTest, SavingTwiceGivesTheSameFileButForTheDate)
{
    buildCompleteQuarter();
    project->FileGUID.clear();
    const QByteArray first = saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    app().clock = [] { return QDateTime(QDate(2024, 3, 6), QTime(8, 0)); };
    const QByteArray second = saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();

    EXPECT_EQ(textIn(first, QStringLiteral("//FileDate")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(textIn(second, QStringLiteral("//FileDate")), QStringLiteral("2024-03-06"));
    const QString guid = textIn(first, QStringLiteral("//FileGUID"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(guid).hasMatch())
        << guid.toStdString();
    EXPECT_EQ(textIn(second, QStringLiteral("//FileGUID")), guid);
    EXPECT_EQ(project->FileGUID, guid);
    EXPECT_EQ(countIn(second, QStringLiteral("//CadastralQuarterInfo/Externals")), 1);
    QByteArray secondWithFirstDate = second;
    secondWithFirstDate.replace("2024-03-06", "2024-03-05");
    EXPECT_EQ(secondWithFirstDate, first);
}
