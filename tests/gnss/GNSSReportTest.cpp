#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

#include "GnssFixtures.h"
#include "formats/other/gnss/GNSSReport.h"
#include "formats/other/gnss/GNSSSummary.h"
#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/DocxText.h"
#include "platform/wordproc/ZipPackage.h"
#include "support/LibreOffice.h"

using namespace Qt::StringLiterals;

namespace {

const QLocale kComma(QLocale::Ukrainian, QLocale::Ukraine);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The paragraphs of the main text, table cells included, as a reader sees them.
QStringList paragraphs(const QString& docx)
{
    ZipPackage package;
    if (!package.load(docx)) return {};
    const QByteArray* part = package.data(QStringLiteral("word/document.xml"));
    pugi::xml_document xml;
    if (!part || !xml.load_buffer(part->constData(), std::size_t(part->size()), pugi::parse_default | pugi::parse_ws_pcdata)) return {};
    QStringList texts;
    DocxText::forEachParagraph(xml.document_element(), [&](pugi::xml_node p) { texts << DocxText::plainText(p); });
    return texts;
}

// Column c of every row of table n.
QStringList column(DocxDocument& document, int n, int c)
{
    QStringList cells;
    std::optional<DocxTable> table = document.table(n);
    for (int row = 1; table && row <= table->rowCount(); ++row) cells << table->cellText(row, c).value_or(QStringLiteral("<none>"));
    return cells;
}

class GNSSReportTest : public ::testing::Test {
protected:
    // The fixture with its point list copied to a folder of the test's own, then read and
    // summed up as the window does.
    GNSSReceiverData readCopy(const char* xml, const char* txt = nullptr)
    {
        const QString copy = folder.filePath(QStringLiteral("job.xml"));
        EXPECT_TRUE(QFile::copy(GnssFixtures::path(xml), copy));
        if (txt) {
            EXPECT_TRUE(QFile::copy(GnssFixtures::path(txt), folder.filePath(QStringLiteral("job.txt"))));
        }
        GNSSReceiverData data;
        GNSSSummary::PreLoadInfo(data, data.read(copy) == GNSSReceiverData::ReadOutcome::Loaded);
        return data;
    }
    QString report(GNSSReceiverData& data, const QLocale& locale)
    {
        const GNSSReport::Outcome outcome = GNSSReport::cmdGNSSToWord(data, programFolder(), locale);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        EXPECT_TRUE(document.open(outcome.path)) << document.lastError().toStdString();
        return outcome.path;
    }
    QTemporaryDir folder;
    DocxDocument document;
};

TEST_F(GNSSReportTest, WithRotationsEveryPlaceholderAndTheFiveTablesAreFilled)
{
    GNSSReceiverData data = readCopy("job.xml", "job.txt");
    ASSERT_TRUE(data.flagRotation);
    const QString path = report(data, kComma);
    EXPECT_EQ(path, folder.filePath(QStringLiteral("job.docx")));
    const QString text = paragraphs(path).join(u'\n');
    for (const char16_t* expected :
         {u"Дата вимірювань: 05 березня 2014 р.", u"Виконавець робіт: ТОВ «Геодезист»",
          u"Приймач: Geo Systems GS18, заводський номер S1", u"Програма обробки: Infinity 3.4",
          u"похибка визначення точок: 0,013 м", u"Система координат: УСК-2000 зона 7", u"Проекція: SK63-X",
          u"Еліпсоїд: Krassowsky", u"Система висот: orthometric"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(expected))) << text.toStdString();
    // The rotations ×10000, the scale's change ×10000; rows 7 to 9 as the template has them,
    // and the last property (a second rotationZ) not written.
    // Numbers copied from the file take the locale's separator as the computed ones do.
    EXPECT_EQ(column(document, 1, 2), (QStringList{u"25,0"_s, u"-141,0"_s, u"-78,5"_s, u"0"_s, u"3500"_s, u"5000"_s,
                                                   u"0"_s, u"0"_s, u"0"_s, u"0,021"_s}));
    EXPECT_EQ(column(document, 2, 2), (QStringList{u"0"_s, u"24,95"_s, u"1"_s, u"4300000"_s, u"-9214,69"_s, u"3"_s}));
    EXPECT_EQ(column(document, 3, 2), (QStringList{u"6378245"_s, u"298,3"_s}));
    // The declaration stood first, so the points come from the point list.
    EXPECT_EQ(column(document, 5, 1), (QStringList{u"Назва точки"_s, u"P1"_s, u"P2"_s, u"Т3"_s, u"P4"_s}));
    EXPECT_EQ(column(document, 5, 2).at(1), u"100,500");
    EXPECT_EQ(column(document, 5, 5).at(1), u"0,013");
    EXPECT_EQ(column(document, 5, 3).at(2), u"4312000,200");
}

TEST_F(GNSSReportTest, WithoutRotationsTheSecondTemplatesTablesAndTheSetupsRms)
{
    GNSSReceiverData data = readCopy("job.xml");
    data.flagRotation = false;
    report(data, kComma);
    EXPECT_EQ(document.tableCount(), 4);
    EXPECT_EQ(column(document, 1, 2), (QStringList{u"0"_s, u"24,95"_s, u"1"_s, u"4300000"_s, u"-9214,69"_s, u"3"_s}));
    EXPECT_EQ(column(document, 2, 2), (QStringList{u"6378245"_s, u"298,3"_s}));
    // No point list: the setups of the last survey, and the largest of their RMS kept.
    EXPECT_EQ(column(document, 4, 1), (QStringList{u"Назва точки"_s, u"P2"_s, u"P3"_s}));
    EXPECT_EQ(column(document, 4, 4), (QStringList{u"H, м"_s, u"151,500"_s, u"152,000"_s}));
    EXPECT_TRUE(paragraphs(document.fullName()).join(u'\n').contains(u"точок: 0,012 м"));
    EXPECT_DOUBLE_EQ(data.txt.maxRMS, 0.0123);
}

TEST_F(GNSSReportTest, ThePointsComeFromTheSetupsWhenNothingStoodBeforeTheRoot)
{
    GNSSReceiverData data = readCopy("job.xml", "job.txt");
    data.flagHeadCut = true;
    report(data, kPoint);
    EXPECT_EQ(column(document, 5, 1), (QStringList{u"Назва точки"_s, u"P2"_s, u"P3"_s}));
    // The largest RMS still comes from the point list.
    EXPECT_TRUE(paragraphs(document.fullName()).join(u'\n').contains(u"точок: 0.013 м"));
    EXPECT_EQ(column(document, 2, 2).at(1), u"24.95") << "the locale's separator is the file's";
}

GNSSReceiverData builtData(const QString& folder)
{
    GNSSReceiverData data;
    data.fileNameXML = QDir(folder).filePath(QStringLiteral("built.xml"));
    const auto survey = [](const char* manufacturer, const char* model, const char* serial) {
        GNSSSurvey made;
        made.manufacturer = QString::fromLatin1(manufacturer);
        made.model = QString::fromLatin1(model);
        made.serialNumber = QString::fromLatin1(serial);
        return made;
    };
    data.structGNSS.surveys = {survey("", "", "S1"), survey("A", "", ""), survey("B", "M", "S3")};
    data.structGNSS.projection = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};
    data.structGNSS.ellipsoid = {{"name", "WGS84"}, {"a", "6378137"}};
    for (int i = 1; i <= 5; ++i) {
        GNSSSetup setup;
        setup.targetName = QStringLiteral("T%1").arg(i);
        setup.targetCoord1 = QStringLiteral("%1.5").arg(i);
        data.structGNSS.surveys.back().setups.push_back(setup);
    }
    return data;
}

TEST_F(GNSSReportTest, EquipmentScansShortListsAndAppendedRows)
{
    GNSSReceiverData data = builtData(folder.path());
    report(data, kPoint);
    const QString text = paragraphs(document.fullName()).join(u'\n');
    EXPECT_TRUE(text.contains(u"Приймач: A M, заводський номер S3"));
    EXPECT_TRUE(text.contains(u"Дата вимірювань: \n"));       // no point, no date
    EXPECT_TRUE(text.contains(u"Система висот: ellipsoidal"));  // fewer than 13 properties
    EXPECT_TRUE(text.contains(u"Програма обробки:  \n"));
    // Five projection values fill rows 1 to 3; an ellipsoid of two fills row 1.
    EXPECT_EQ(column(document, 1, 2), (QStringList{u"3"_s, u"4"_s, u"5"_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(column(document, 2, 2), (QStringList{u"6378137"_s, u""_s}));
    EXPECT_EQ(column(document, 4, 1), (QStringList{u"Назва точки"_s, u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s, u"T5"_s}));
    EXPECT_EQ(column(document, 4, 2).at(5), u"5.500");
    EXPECT_EQ(column(document, 4, 3).at(5), u"0.000");
}

// The run format of every cell of the points table, row by row: each cell's first run's
// properties as written.
std::vector<QStringList> pointCellFormats(const QString& docx)
{
    ZipPackage package;
    pugi::xml_document xml;
    const QByteArray* part = package.load(docx) ? package.data(QStringLiteral("word/document.xml")) : nullptr;
    if (!part || !xml.load_buffer(part->constData(), std::size_t(part->size()))) return {};
    const pugi::xpath_node_set tables = xml.select_nodes("//w:tbl");
    std::vector<QStringList> rows;
    for (pugi::xml_node row : tables[tables.size() - 1].node().children("w:tr")) {
        QStringList formats;
        for (pugi::xml_node cell : row.children("w:tc")) {
            std::ostringstream properties;
            cell.select_node(".//w:r/w:rPr").node().print(properties, "", pugi::format_raw);
            formats << QString::fromStdString(properties.str());
        }
        rows.push_back(formats);
    }
    return rows;
}

// The rows added for the points take the format of the template's point row, each cell its
// own, and the progress hears of them.
TEST_F(GNSSReportTest, AppendedRowsKeepTheRunFormatOfTheRow)
{
    GNSSReceiverData data = builtData(folder.path());
    const std::vector<QStringList> templateRows = pointCellFormats(QDir(programFolder()).filePath(u"shablon_GNSS2.docx"_s));
    ASSERT_EQ(templateRows.size(), 2u);
    ASSERT_TRUE(templateRows[1].first().contains(u"Times New Roman"));
    std::vector<std::pair<int, int>> told;
    const GNSSReport::Outcome outcome = GNSSReport::cmdGNSSToWord(data, programFolder(), kPoint, [&](int done, int total) {
        told.emplace_back(done, total);
    });
    ASSERT_TRUE(outcome.ok());
    const std::vector<QStringList> rows = pointCellFormats(outcome.path);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t row = 1; row < rows.size(); ++row) EXPECT_EQ(rows[row], templateRows[1]) << "row " << row + 1;
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 5}, {5, 5}}));
}

TEST_F(GNSSReportTest, ATableWithMoreRowsThanPointsKeepsItsExtraRows)
{
    GNSSReceiverData data = builtData(folder.path());
    GNSSReceiverData more = builtData(folder.path());
    report(more, kPoint);  // a report of five points
    // The next report is filled into a template holding those six rows.
    const QString templates = folder.filePath(QStringLiteral("program"));
    QDir().mkpath(templates);
    ASSERT_TRUE(QFile::copy(document.fullName(), QDir(templates).filePath(QStringLiteral("shablon_GNSS2.docx"))));
    data.structGNSS.surveys.back().setups.resize(2);
    data.structGNSS.surveys.back().setups[1].targetName = QStringLiteral("X2");
    ASSERT_TRUE(GNSSReport::cmdGNSSToWord(data, templates, kPoint).ok());
    ASSERT_TRUE(document.open(folder.filePath(QStringLiteral("built.docx"))));
    EXPECT_EQ(column(document, 4, 1), (QStringList{u"Назва точки"_s, u"T1"_s, u"X2"_s, u"T3"_s, u"T4"_s, u"T5"_s}));
}

TEST_F(GNSSReportTest, ValuesHoldingAPlaceholderWordAreWrittenAsTheyAre)
{
    GNSSReceiverData data = builtData(folder.path());
    data.structGNSS.authorCompany = QStringLiteral("Geomodel company");
    report(data, kPoint);
    EXPECT_TRUE(paragraphs(document.fullName()).join(u'\n').contains(u"Виконавець робіт: Geomodel company"));
}

TEST_F(GNSSReportTest, FailuresAreToldAndWriteNothing)
{
    GNSSReceiverData data = builtData(folder.path());
    const GNSSReport::Outcome noTemplate = GNSSReport::cmdGNSSToWord(data, folder.filePath(QStringLiteral("none")), kPoint);
    EXPECT_FALSE(noTemplate.ok());
    EXPECT_TRUE(noTemplate.error.contains(u"shablon_GNSS2.docx"));
    EXPECT_FALSE(QFile::exists(noTemplate.path));
    // Never into the program folder.
    data.fileNameXML = QDir(programFolder()).filePath(QStringLiteral("in-program.xml"));
    const GNSSReport::Outcome inProgram = GNSSReport::cmdGNSSToWord(data, programFolder(), kPoint);
    EXPECT_FALSE(inProgram.ok());
    EXPECT_FALSE(QFile::exists(inProgram.path));
    // A folder that is not there cannot be written.
    data.fileNameXML = folder.filePath(QStringLiteral("gone/job.xml"));
    const GNSSReport::Outcome unwritable = GNSSReport::cmdGNSSToWord(data, programFolder(), kPoint);
    EXPECT_FALSE(unwritable.ok());
    EXPECT_TRUE(unwritable.error.contains(u"gone/job.docx"));
    // Neither folder there: the missing template is told, not the program folder.
    EXPECT_TRUE(GNSSReport::cmdGNSSToWord(data, folder.filePath(QStringLiteral("none")), kPoint).error.contains(u"shablon"));
}

TEST_F(GNSSReportTest, LibreOfficeOpensTheTemplatesAndTheReport)
{
    GNSSReceiverData data = readCopy("job.xml", "job.txt");
    const QString path = report(data, kComma);
    LibreOffice office;
    const QString filled = office.text(path);
    EXPECT_TRUE(filled.contains(u"05 березня 2014 р.")) << filled.toStdString();
    EXPECT_TRUE(filled.contains(u"ТОВ «Геодезист»"));
    // One decimal separator for every number: those copied from the file, those computed and
    // the points'; the program's version stays as the file names it.
    for (const char16_t* number : {u"4312000,200", u"-141,0", u"24,95", u"0,021", u"0,013", u"Infinity 3.4"})
        EXPECT_TRUE(filled.contains(QString::fromUtf16(number))) << QString::fromUtf16(number).toStdString();
    for (const char16_t* number : {u"-141.0", u"24.95", u"298.3"})
        EXPECT_FALSE(filled.contains(QString::fromUtf16(number))) << QString::fromUtf16(number).toStdString();
    for (const char* name : {"shablon_GNSS1.docx", "shablon_GNSS2.docx"}) {
        const QString text = office.text(QDir(programFolder()).filePath(QLatin1String(name)));
        EXPECT_TRUE(text.contains(u"dateStamp")) << name;
        EXPECT_TRUE(text.contains(u"Каталог координат")) << name;
    }
}

}  // namespace
