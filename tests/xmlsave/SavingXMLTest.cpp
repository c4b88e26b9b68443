#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "formats/mIOfile.h"
#include "formats/xml/clsXmlPostProcess.h"
#include "platform/xml/XmlOps.h"
#include "support/XmlSaveFixture.h"

class SavingXMLTest : public XmlSaveFixture {
protected:
    SavingXML& writer() { return app().ioFiles->SavingXML(); }
    SavingXML::Outcome saveDirect(const QString& name = QStringLiteral("Квартал.xml"))
    {
        writer().lProj = project;
        return writer().SaveXmlGis6(path(name));
    }
};

TEST_F(SavingXMLTest, AProjectWithoutTemplateIsReportedAndTheOldFileStays)
{
    project->mDOMDocument.clearTree();
    QFile old(path(QStringLiteral("Квартал.xml")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<old/>");
    old.close();
    const SavingXML::Outcome outcome = saveDirect();
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("TemplateGis6.xml"))) << outcome.error.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("Квартал.xml"))), QByteArray("<old/>"));
}

// The name is written as given, its ending in capitals too.
TEST_F(SavingXMLTest, AFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Квартал.XML")));
    const SavingXML::Outcome outcome = saveDirect(QStringLiteral("Квартал.XML"));
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(path(QStringLiteral("Квартал.XML")))))
        << outcome.error.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Квартал.xml"))));
}

// The file describes one parcel: the others are not in it, and the user is asked first.
TEST_F(SavingXMLTest, OnlyTheFirstParcelIsWrittenAndTheUserIsAskedFirst)
{
    buildCompleteQuarter();
    auto second = project->colPolygons.Add();
    second->SC_NomUch = QStringLiteral("0002");
    EXPECT_TRUE(SavingXML::lossQuestion(*project, path(QStringLiteral("Квартал.xml"))).contains(QStringLiteral("первый из 2")));
    const QByteArray written = saveXml();
    EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_TRUE(lastWarnings.isEmpty()) << lastWarnings.join(u'\n').toStdString();
    EXPECT_EQ(countIn(written, QStringLiteral("//ParcelInfo")), 1);
    EXPECT_EQ(textIn(written, QStringLiteral("//ParcelInfo/ParcelMetricInfo/ParcelID")), QStringLiteral("0001"));
}

// The document's systems stay as the file gave them while the project names the same
// ones (a local system with its registration number, another height system with its
// description) or none it knows; a system the project names otherwise replaces them.
TEST_F(SavingXMLTest, TheSystemsFollowTheProjectAndKeepWhatTheFileSaidOfThem)
{
    buildCompleteQuarter();
    const XmlElem root = project->mDOMDocument.root();
    const QString coordinates = QStringLiteral("//MetricInfo/CoordinateSystem");
    const QString heights = QStringLiteral("//MetricInfo/HeightSystem");
    XmlOps::replaceFirstChild(XmlOps::selectSingle(root, coordinates), QStringLiteral("Local"));
    XmlOps::setText(XmlOps::selectSingle(root, coordinates + QStringLiteral("/Local")), QStringLiteral("УКГФ-17"));
    XmlOps::replaceFirstChild(XmlOps::selectSingle(root, heights), QStringLiteral("Other"));
    XmlOps::setText(XmlOps::selectSingle(root, heights + QStringLiteral("/Other")), QStringLiteral("Місцева"));
    const struct {
        const char* coordinateCode;
        const char* heightCode;
        const char* coordinateSystem;  // what CoordinateSystem holds then, with its text
        const char* heightSystem;
    } steps[] = {
        {"3", "2", "Local УКГФ-17", "Other Місцева"},
        {"СК-63", "Балтійська", "Local УКГФ-17", "Other Місцева"},
        {"", "", "Local УКГФ-17", "Other Місцева"},
        {"4", "0", "USC2000 ", "Baltic77 "},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.coordinateCode) + " " + step.heightCode);
        project->CS_Systkoord1Kod = QString::fromUtf8(step.coordinateCode);
        project->HS_SystVisot = QString::fromUtf8(step.heightCode);
        const QByteArray written = saveXml();
        ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        const auto held = [&](const QString& path) {
            XmlDoc doc;
            const XmlElem system = doc.loadBytes(written) ? XmlOps::selectSingle(doc.root(), path).first_child() : XmlElem();
            return XmlOps::name(system) + u' ' + XmlOps::text(system);
        };
        EXPECT_EQ(held(coordinates).toStdString(), step.coordinateSystem);
        EXPECT_EQ(held(heights).toStdString(), step.heightSystem);
    }
}

// The point list is printed from the points: their own names and descriptions come back
// from the file as typed, apart from the characters XML forbids, of which the user learns
// with the other fields that lost some, in the file's order.
TEST_F(SavingXMLTest, PointTextsComeBackAsTypedWithoutForbiddenCharacters)
{
    buildCompleteQuarter();
    const auto first = project->colPoints.Item_ID(QStringLiteral("1"));
    const auto second = project->colPoints.Item_ID(QStringLiteral("2"));
    ASSERT_TRUE(first && second);
    first->xml_NM = QStringLiteral("A&B <\x01> \"q\"");
    second->xml_NM = QStringLiteral("   ");
    second->xml_Desc = QStringLiteral("межа\r\nзнак\x02");
    project->colOwners.Item(1)->NM_PibVlasn = QStringLiteral("Іваненко\x03 Іван Петрович");
    const QByteArray written = saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    EXPECT_EQ(textIn(written, QStringLiteral("//Point[UIDP=1]/PN")), QStringLiteral("A&B <> \"q\""));
    EXPECT_EQ(textIn(written, QStringLiteral("//Point[UIDP=2]/PN")), QStringLiteral("   "));
    EXPECT_EQ(textIn(written, QStringLiteral("//Point[UIDP=2]/Description")), QStringLiteral("межа\nзнак"));
    ASSERT_EQ(lastWarnings.size(), 1) << lastWarnings.join(u'\n').toStdString();
    EXPECT_TRUE(lastWarnings.front().contains(QStringLiteral("Point/PN, Point/Description, FullName/LastName")))
        << lastWarnings.front().toStdString();
    if (const auto errors = schemaErrors(path(QStringLiteral("Квартал.xml")))) {
        EXPECT_TRUE(errors->isEmpty()) << errors->join(u'\n').toStdString();
    }
}

// The pruning works on the file only: the project's blocks keep every element for the
// editors, and the objects' blocks are out of the document again.
TEST_F(SavingXMLTest, TheProjectKeepsItsFullBlocksDetachedAfterTheSave)
{
    buildCompleteQuarter();
    saveXml();
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const auto owner = project->colOwners.Item(2);
    EXPECT_FALSE(XmlOps::isAttached(owner->ProprietorInfo()));
    EXPECT_FALSE(XmlOps::isAttached(lease->LeaseInfo()));
    EXPECT_FALSE(XmlOps::isAttached(project->colSmejnik.Item(1)->AdjacentUnitInfo()));
    EXPECT_TRUE(XmlOps::selectSingle(lease->LeaseInfo(), QStringLiteral(".//OtherRent")));
    EXPECT_TRUE(XmlOps::selectSingle(parcel->ParcelInfo(), QStringLiteral(".//StateActInfo/StateActType")));
    EXPECT_TRUE(XmlOps::isAttached(parcel->ParcelInfo()));
}

namespace {

// Records the calls and leaves escaped quotes in a text and in an attribute; its first
// pass fails when told to.
class RecordingPostProcess : public clsXmlPostProcess {
public:
    RecordingPostProcess(QStringList& calls, bool firstFails) : m_calls(calls), m_firstFails(firstFails) {}
    qint32 firstPass(const QString& fullPath) override
    {
        m_calls << fullPath;
        QFile file(fullPath);
        file.open(QIODevice::ReadOnly);
        QByteArray content = file.readAll();
        file.close();
        content.replace("<ReceiverName />", "<ReceiverName n=\"&quot;\">&quot;Кадастр&quot;</ReceiverName>");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        if (m_firstFails) throw std::runtime_error("first pass failed");
        return 0;
    }
    qint32 secondPass(const QString& fullPath) override
    {
        m_calls << fullPath;
        return 1;
    }

private:
    QStringList& m_calls;
    bool m_firstFails;
};

}  // namespace

// Both passes run in order on the finished file, before it replaces the earlier one; the
// quotes they escape are unescaped in texts only.
TEST_F(SavingXMLTest, ThePostProcessorRunsInOrderAndItsQuotesAreUnescapedInTextsOnly)
{
    QStringList calls;
    writer().makePostProcessor = [&] { return std::make_unique<RecordingPostProcess>(calls, false); };
    const SavingXML::Outcome outcome = saveDirect();
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_EQ(QFileInfo(calls[0]).absolutePath(), folder.path());
    const QByteArray written = readFile(path(QStringLiteral("Квартал.xml")));
    EXPECT_TRUE(written.contains("<ReceiverName n=\"&quot;\">\"Кадастр\"</ReceiverName>")) << written.constData();
    EXPECT_TRUE(written.endsWith(">\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Квартал.xml")});
}

// A pass that fails does not stop the other, but the save: the earlier file stays byte for
// byte (the project, still unsaved, matches it), and the user is told it was the
// post-processing.
TEST_F(SavingXMLTest, AFailedPostProcessingLeavesTheEarlierFile)
{
    ASSERT_TRUE(saveDirect().ok());
    const QByteArray earlier = readFile(path(QStringLiteral("Квартал.xml")));
    QStringList calls;
    writer().makePostProcessor = [&] { return std::make_unique<RecordingPostProcess>(calls, true); };
    const SavingXML::Outcome outcome = saveDirect();
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(outcome.error, QStringLiteral("Файл %1 не сохранён: постобработка файла не выполнена (первая операция: first "
                                            "pass failed). Прежний файл оставлен без изменений.")
                                 .arg(QDir::toNativeSeparators(path(QStringLiteral("Квартал.xml")))));
    EXPECT_EQ(readFile(path(QStringLiteral("Квартал.xml"))), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Квартал.xml")});
}

struct AreaUnitCase {
    const char* unitOfArea;
    const char* written;
    const char* kept;
};

class SavingXMLAreaUnitTest : public SavingXMLTest, public ::testing::WithParamInterface<AreaUnitCase> {};

TEST_P(SavingXMLAreaUnitTest, EveryAreaTakesTheQuarterUnit)
{
    buildCompleteQuarter();
    project->SZ_EdIzmSQ = QString::fromUtf8(GetParam().unitOfArea);
    const QByteArray written = saveXml();
    const QString expected = QString::fromUtf8(GetParam().written);
    EXPECT_EQ(textIn(written, QStringLiteral("//ParcelMetricInfo/Area/MeasurementUnit")), expected);
    EXPECT_EQ(textIn(written, QStringLiteral("//LandParcelInfo/MetricInfo/Area/MeasurementUnit")), expected);
    EXPECT_EQ(project->SZ_EdIzmSQ, QString::fromUtf8(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Units, SavingXMLAreaUnitTest,
                         ::testing::Values(AreaUnitCase{"", "га", "га"}, AreaUnitCase{"кв.м", "кв.м", "кв.м"},
                                           AreaUnitCase{"КВ.М", "га", "КВ.М"}));

// The executor's name goes into its parts at single blanks, every word after the second
// into the middle name; parts that already give the name stay as they are.
TEST_F(SavingXMLTest, ExecutorNamesAreSplitOnlyWhenTheirPartsDoNotGiveThem)
{
    buildCompleteQuarter();
    const XmlElem name = XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//ExecutorName"));
    const auto parts = [&] {
        return QStringList{XmlOps::text(name.child("LastName")), XmlOps::text(name.child("FirstName")),
                           XmlOps::text(name.child("MiddleName"))};
    };
    const struct {
        const char* name;
        QStringList words;
    } cases[] = {{"Петренко", {QStringLiteral("Петренко"), QString(), QString()}},
                 {"Петренко  Петро Петрович", {QStringLiteral("Петренко"), QString(), QStringLiteral("Петро Петрович")}},
                 {"Де ла Круз Хосе", {QStringLiteral("Де"), QStringLiteral("ла"), QStringLiteral("Круз Хосе")}}};
    for (const auto& one : cases) {
        project->colDocuments.Item(1)->TD_TipTechDok4_PIBVikonav = QString::fromUtf8(one.name);
        ASSERT_TRUE(saveDirect().ok());
        EXPECT_EQ(parts(), one.words) << one.name;
    }
    const QStringList fromFile{QStringLiteral("Прізвище виконавця №1"), QStringLiteral("Ім'я виконавця"), QString()};
    for (int i = 0; i < 3; ++i) XmlOps::setText(name.child(i == 0 ? "LastName" : i == 1 ? "FirstName" : "MiddleName"), fromFile[i]);
    project->colDocuments.Item(1)->TD_TipTechDok4_PIBVikonav = QStringLiteral("Прізвище виконавця №1 Ім'я виконавця");
    ASSERT_TRUE(saveDirect().ok());
    EXPECT_EQ(parts(), fromFile);
}

// The schema has no KOATUU in the zone block: it is written only when the setting asks
// for it and the zone is not numbered by order 1051; the zone number has the schema's
// form either way.
TEST_F(SavingXMLTest, KoatuuIsWrittenOnlyWhenTheSettingAsks)
{
    buildCompleteQuarter();
    XmlOps::remove(XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//CadastralZoneInfo/KOATUU")));
    const struct {
        bool flag1051;
        bool xmlKoatuu;
        int koatuu;
    } cases[] = {{false, false, 0}, {false, true, 1}, {true, true, 0}};
    for (const auto& c : cases) {
        app().settings.flag1051 = c.flag1051;
        app().settings.xmlKoatuu = c.xmlKoatuu;
        const QByteArray written = saveXml();
        EXPECT_EQ(countIn(written, QStringLiteral("//CadastralZoneInfo/KOATUU")), c.koatuu) << c.flag1051 << c.xmlKoatuu;
        EXPECT_EQ(textIn(written, QStringLiteral("//CadastralZoneNumber")), QStringLiteral("3222486201:01"));
        if (c.koatuu) {
            const XmlElem zone = XmlOps::selectSingle(project->mDOMDocument.root(), QStringLiteral("//CadastralZoneInfo"));
            EXPECT_EQ(XmlOps::name(zone.first_child()), QStringLiteral("KOATUU"));
            EXPECT_EQ(textIn(written, QStringLiteral("//CadastralZoneInfo/KOATUU")), QStringLiteral("3222486201"));
        }
        EXPECT_EQ(countIn(written, QStringLiteral("//CadastralQuarterInfo/Externals")), c.flag1051 ? 1 : 0);
    }
}

// The approval is taken from the first document's basis only where the block holds none:
// what the documentation editor put there, or a file gave, is what the file keeps.
TEST_F(SavingXMLTest, TheBasisFillsOnlyTheApprovalValuesTheBlockLacks)
{
    buildCompleteQuarter();
    const struct {
        const char* element;
        const char* held;
        const char* written;
    } cases[] = {{"ApprovalNumber", "77/3", "77/3"},
                 {"ApprovalDocument", "Розпорядження голови", "Розпорядження голови"},
                 {"ApprovalDate", "", "2011-04-05"}};
    const QString approval = QStringLiteral("//TechnicalDocumentationInfo/ApprovalInfo/");
    for (const auto& one : cases)
        XmlOps::setText(XmlOps::selectSingle(parcel->ParcelInfo(), approval + QLatin1String(one.element)),
                        QString::fromUtf8(one.held));
    const QByteArray written = saveXml();
    for (const auto& one : cases)
        EXPECT_EQ(textIn(written, approval + QLatin1String(one.element)), QString::fromUtf8(one.written)) << one.element;
}
