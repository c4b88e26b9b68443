#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "FirmRegisterFixture.h"

#include "app/AppState.h"
#include "editors/FirmRegister.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "formats/xml/clsXmlPostProcess.h"
#include "platform/xml/XmlOps.h"
#include "support/ExternalReader.h"
#include "support/FullFilesystem.h"

namespace {

class CountingPostProcess : public clsXmlPostProcess {
public:
    explicit CountingPostProcess(QStringList& calls) : m_calls(calls) {}
    qint32 firstPass(const QString& path) override
    {
        m_calls << path;
        return 0;
    }

private:
    QStringList& m_calls;
};

// The user's register written by hand, loaded into a register of the test's own.
class FirmRegisterTest : public FirmRegisterFixture {
protected:
    void SetUp() override
    {
        FirmRegisterFixture::SetUp();
        app().ioFiles->SavingXML().makePostProcessor = [this] { return std::make_unique<CountingPostProcess>(passes); };
    }

    void load(const QByteArray& xml)
    {
        writeRegister(xml);
        ASSERT_TRUE(reg.load());
    }

    // The text of the first element the path names inside the Firm at the position.
    QString stored(int position, const QString& path) const
    {
        FirmRegister reread;
        if (!reread.load()) return QStringLiteral("<not loaded>");
        const std::vector<XmlElem> firms = reread.firms();
        if (position >= int(firms.size())) return QStringLiteral("<no firm>");
        const XmlElem found = XmlOps::selectSingle(firms[std::size_t(position)], QStringLiteral(".//") + path);
        return found ? XmlOps::text(found) : QStringLiteral("<missing>");
    }

    static FirmFields withCode(const QString& code)
    {
        FirmFields fields;
        fields.EDRPOU = code;
        return fields;
    }

    FirmRegister reg;
    QStringList passes;
};

const QByteArray kEmpty = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Firms />";

TEST_F(FirmRegisterTest, TheIdentityCodeGoesIntoEdrpouBelowTenCharactersElseIntoTheTaxNumber)
{
    const struct {
        const char* typed;
        const char* edrpou;
        const char* taxNumber;
    } cases[] = {
        {"12345678", "12345678", ""},
        {" 123456789 ", "123456789", ""},
        {"1234567890", "", "1234567890"},
        {"   ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A Firm holding both codes is updated, so the other one must be emptied.
        load("<Firms><Firm><CompanyName>Геодезист</CompanyName><EDRPOU>1</EDRPOU><TaxNamber>2</TaxNamber></Firm></Firms>");
        reg.save(QStringLiteral("Геодезист"), withCode(QString::fromUtf8(c.typed)));
        EXPECT_EQ(stored(0, QStringLiteral("EDRPOU")), QString::fromUtf8(c.edrpou));
        EXPECT_EQ(stored(0, QStringLiteral("TaxNamber")), QString::fromUtf8(c.taxNumber));
    }
}

TEST_F(FirmRegisterTest, ReadingPrefersAnEdrpouCodeThatIsNotBlank)
{
    const struct {
        const char* firm;
        const char* shown;
    } cases[] = {
        {"<EDRPOU>12345678</EDRPOU><TaxNamber>1234567890</TaxNamber>", "12345678"},
        {"<EDRPOU> </EDRPOU><TaxNamber>1234567890</TaxNamber>", "1234567890"},
        {"<TaxNamber> </TaxNamber>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firm);
        load("<Firms><Firm><CompanyName>Ф</CompanyName>" + QByteArray(c.firm) + "</Firm></Firms>");
        EXPECT_EQ(reg.firmNamed(QStringLiteral("Ф"))->EDRPOU, QString::fromUtf8(c.shown));
    }
}

// A fourth word is lost; two blanks in a row leave an empty first name, which the
// reading closes up, so the next save moves the second word into the first name.
TEST_F(FirmRegisterTest, FullNamesAreStoredAsThreePiecesAndJoinedWhenRead)
{
    load(kEmpty);
    FirmFields fields;
    fields.ChiefName = QStringLiteral(" Коваль Петро Іванович Зайвий ");
    fields.Ispoln = QStringLiteral("Мельник  Олегович");
    reg.save(QStringLiteral("Ф"), fields);
    EXPECT_EQ(stored(0, QStringLiteral("ChiefName/LastName")), QStringLiteral("Коваль"));
    EXPECT_EQ(stored(0, QStringLiteral("ChiefName/FirstName")), QStringLiteral("Петро"));
    EXPECT_EQ(stored(0, QStringLiteral("ChiefName/MiddleName")), QStringLiteral("Іванович"));
    EXPECT_EQ(stored(0, QStringLiteral("ExecutorName/FirstName")), QString());
    EXPECT_EQ(stored(0, QStringLiteral("ExecutorName/MiddleName")), QStringLiteral("Олегович"));

    ASSERT_TRUE(reg.load());
    const FirmFields shown = *reg.firmNamed(QStringLiteral("Ф"));
    EXPECT_EQ(shown.ChiefName, QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(shown.Ispoln, QStringLiteral("Мельник Олегович"));
    reg.save(QStringLiteral("Ф"), shown);
    EXPECT_EQ(stored(0, QStringLiteral("ExecutorName/FirstName")), QStringLiteral("Олегович"));
    EXPECT_EQ(stored(0, QStringLiteral("ExecutorName/MiddleName")), QString());
}

// Saving takes the first Firm of the trimmed name, loading selects the last, choosing
// (an exact comparison) shows the first.
TEST_F(FirmRegisterTest, TwoFirmsOfOneNameAreTakenAsEachOperationSays)
{
    load("<Firms><Firm><CompanyName>Кадастр</CompanyName><Region>перша</Region></Firm>"
         "<Firm><CompanyName>Інша</CompanyName></Firm>"
         "<Firm><CompanyName> Кадастр</CompanyName><Region>друга</Region></Firm></Firms>");
    EXPECT_EQ(reg.positionOf(QStringLiteral("Кадастр ")), 2);
    EXPECT_EQ(reg.positionOf(QStringLiteral("Немає")), 0);
    EXPECT_EQ(reg.firmNamed(QStringLiteral("Кадастр"))->Region, QStringLiteral("перша"));
    EXPECT_EQ(reg.firmNamed(QStringLiteral(" Кадастр"))->Region, QStringLiteral("друга"));
    EXPECT_FALSE(reg.firmNamed(QStringLiteral("Кадастр ")));

    FirmFields fields;
    fields.Region = QStringLiteral(" нова ");
    const FirmRegister::Change change = reg.save(QStringLiteral(" Кадастр "), fields);
    EXPECT_EQ(change.kind, FirmRegister::Change::Kind::Updated);
    EXPECT_EQ(change.position, 0);
    EXPECT_EQ(stored(0, QStringLiteral("Region")), QStringLiteral("нова"));
    EXPECT_EQ(stored(2, QStringLiteral("Region")), QStringLiteral("друга"));
    EXPECT_EQ(stored(0, QStringLiteral("CompanyName")), QStringLiteral("Кадастр"));
}

// Only what the Firm holds is changed, and the two qualification groups it lacks are
// added as its last children, where reading then finds them.
TEST_F(FirmRegisterTest, AnOlderFirmGainsOnlyTheQualificationGroups)
{
    load("<Firms><Firm><CompanyName>Стара</CompanyName><Chief><ChiefPosition>д</ChiefPosition></Chief></Firm></Firms>");
    FirmFields fields;
    fields.ChiefPosition = QStringLiteral("директор");
    fields.ChiefQualificationNumber = QStringLiteral(" 15 ");
    fields.ExecutorQualificationDate = QStringLiteral("01.02.2003");
    fields.Street = QStringLiteral("Шевченка");
    reg.save(QStringLiteral("Стара"), fields);

    FirmRegister reread;
    ASSERT_TRUE(reread.load());
    const XmlElem firm = reread.firms().front();
    QStringList children;
    for (XmlElem child = firm.first_child(); child; child = child.next_sibling()) children << XmlOps::name(child);
    EXPECT_EQ(children, QStringList({"CompanyName", "Chief", "ChiefQualification", "ExecutorQualification"}));
    const FirmFields shown = FirmRegister::read(firm);
    EXPECT_EQ(shown.ChiefPosition, QStringLiteral("директор"));
    EXPECT_EQ(shown.ChiefQualificationNumber, QStringLiteral("15"));
    EXPECT_EQ(shown.ExecutorQualificationDate, QStringLiteral("01.02.2003"));
    EXPECT_EQ(shown.Street, QString());
}

// Every element of a new Firm in its order; the written file is valid XML, and the
// register it loads back into holds the same tree.
TEST_F(FirmRegisterTest, ANewFirmGetsTheWholeTreeInOrder)
{
    load(kEmpty);
    FirmFields fields;
    for (const FirmField* field = FirmFieldTable::begin(); field != FirmFieldTable::end(); ++field)
        fields.*field->value = QString::fromLatin1(field->control).mid(3);
    fields.EDRPOU = QStringLiteral("12345678");
    fields.ChiefName = QStringLiteral("Коваль Петро Іванович");
    const FirmRegister::Change change = reg.save(QStringLiteral(" Нова фірма "), fields);
    EXPECT_EQ(change.kind, FirmRegister::Change::Kind::Appended);
    EXPECT_EQ(change.storedName, QStringLiteral("Нова фірма"));
    EXPECT_TRUE(change.writeError.isEmpty());

    const QByteArray expected =
        "<Firms><Firm><CompanyName>Нова фірма</CompanyName><EDRPOU>12345678</EDRPOU><TaxNamber/>"
        "<Licenses><License><LicenseSeries>LicenseSeries</LicenseSeries><LicenseNumber>LicenseNumber</LicenseNumber>"
        "<LicenseIssuedDate>LicenseIssuedDate</LicenseIssuedDate></License></Licenses>"
        "<Chief><ChiefName><LastName>Коваль</LastName><FirstName>Петро</FirstName><MiddleName>Іванович</MiddleName>"
        "</ChiefName><ChiefPosition>ChiefPosition</ChiefPosition><ChiefQualification>"
        "<ChiefQualificationNumber>QualificationNumberChief</ChiefQualificationNumber>"
        "<ChiefQualificationDate>QualificationDateChief</ChiefQualificationDate></ChiefQualification></Chief>"
        "<Executor><ExecutorName><LastName>Ispoln</LastName><FirstName/><MiddleName/></ExecutorName>"
        "<ExecutorPosition>ExecutorPosition</ExecutorPosition><ExecutorQualification>"
        "<ExecutorQualificationNumber>QualificationNumberExecutor</ExecutorQualificationNumber>"
        "<ExecutorQualificationDate>QualificationDateExecutor</ExecutorQualificationDate></ExecutorQualification>"
        "<ContactInfo><Phone>ContactInfoPhone</Phone><Fax>ContactInfoFax</Fax><Email>ContactInfoEmail</Email>"
        "</ContactInfo></Executor>"
        "<Address><Country>804</Country><ZIP>ZIP</ZIP><Region>Region</Region><District>District</District>"
        "<Settlement>Settlement</Settlement><Street>Street</Street><Building>Building</Building><Block>Block</Block>"
        "<BuildingUnit>BuildingUnit</BuildingUnit></Address></Firm></Firms>";
    XmlDoc want;
    ASSERT_TRUE(want.loadBytes(expected));
    FirmRegister reread;
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(QString::fromUtf8(reread.domFirms().saveBytes()), QString::fromUtf8(want.saveBytes()));
    EXPECT_TRUE(bytes().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const ExternalReader::Run lint = ExternalReader::xmllint({QStringLiteral("--noout"), file()});
    EXPECT_TRUE(lint.ok()) << lint.errors.toStdString();
}

// An empty name is appended only to a register without Firms; where Firms exist it
// writes nothing.
TEST_F(FirmRegisterTest, AnEmptyNameIsAppendedOnlyToARegisterWithoutFirms)
{
    load(kEmpty);
    const FirmRegister::Change first = reg.save(QString(), {});
    EXPECT_EQ(first.kind, FirmRegister::Change::Kind::Appended);
    EXPECT_EQ(first.position, 0);
    EXPECT_EQ(stored(0, QStringLiteral("CompanyName")), QString());

    load("<Firms><Firm><CompanyName>Ф</CompanyName></Firm></Firms>");
    const QByteArray before = bytes();
    EXPECT_EQ(reg.save(QStringLiteral("  "), withCode(QStringLiteral("1"))).kind, FirmRegister::Change::Kind::None);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(passes.size(), 1) << "the first save only";
}

TEST_F(FirmRegisterTest, PostProcessingFollowsEverySaveButNoDelete)
{
    load(kEmpty);
    reg.save(QStringLiteral("А"), {});
    reg.save(QStringLiteral("А"), withCode(QStringLiteral("5")));
    EXPECT_EQ(passes, QStringList({file(), file()}));
    reg.remove(0);
    EXPECT_EQ(passes.size(), 2);
}

// Positions count every Firm, named or not; deleting the only Firm leaves Firms empty.
TEST_F(FirmRegisterTest, DeletingTakesTheFirmAtItsPosition)
{
    load("<Firms><Firm><CompanyName>А</CompanyName></Firm><Firm/><Firm><CompanyName>В</CompanyName></Firm></Firms>");
    EXPECT_EQ(reg.positionOf(QStringLiteral("В")), 2);
    EXPECT_EQ(reg.remove(7).kind, FirmRegister::Change::Kind::None);
    EXPECT_EQ(reg.remove(2).kind, FirmRegister::Change::Kind::Removed);
    ASSERT_TRUE(reg.load());
    EXPECT_EQ(reg.count(), 2);

    load("<Firms><Firm><CompanyName>А</CompanyName></Firm></Firms>");
    reg.remove(0);
    ASSERT_TRUE(reg.load());
    EXPECT_EQ(reg.count(), 0);
    EXPECT_TRUE(reg.companyNames().empty());
    EXPECT_EQ(reg.positionOf(QStringLiteral("А")), 0);
    EXPECT_EQ(XmlOps::name(reg.domFirms().root()), QStringLiteral("Firms"));
}

// A register that cannot be read is set aside under the date, never overwritten, and the
// user told which file and why; the shipped empty register takes its place, so the next
// save goes into it. One that cannot be written stays as it was and the save says why.
TEST_F(FirmRegisterTest, ARegisterIsNeverLostBySaving)
{
    const QByteArray broken = "<Firms><Firm><CompanyName>А</CompanyName>";
    writeRegister(broken);
    EXPECT_TRUE(reg.load());
    const QString aside = file() + QStringLiteral(".2024-03-05.unreadable");
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << prompts.texts().join(u'\n').toStdString();
    EXPECT_EQ(kept.readAll(), broken);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown().front().text.contains(QDir::toNativeSeparators(file())));
    EXPECT_TRUE(prompts.shown().front().text.contains(QDir::toNativeSeparators(aside)));
    EXPECT_EQ(reg.save(QStringLiteral("Б"), {}).kind, FirmRegister::Change::Kind::Appended);
    ASSERT_TRUE(reg.load());
    EXPECT_EQ(reg.positionOf(QStringLiteral("Б")), 0);
    EXPECT_EQ(prompts.shown().size(), 1u);

    load(kEmpty);
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_TRUE(QDir().mkpath(file()));
    EXPECT_FALSE(reg.save(QStringLiteral("Б"), {}).writeError.isEmpty());
    EXPECT_FALSE(reg.remove(0).writeError.isEmpty());
}

// With neither the user's register nor a shipped one to read, a save says so rather than
// doing nothing.
TEST_F(FirmRegisterTest, ASaveIntoARegisterThatDidNotLoadSaysSo)
{
    app().programFolder = userFolder.filePath(QStringLiteral("nowhere"));
    EXPECT_FALSE(reg.load());
    const FirmRegister::Change change = reg.save(QStringLiteral("Б"), {});
    EXPECT_EQ(change.kind, FirmRegister::Change::Kind::None);
    EXPECT_FALSE(change.writeError.isEmpty());
}

class FirmRegisterOnARefusingDiskTest : public FirmRegisterTest,
                                        public ::testing::WithParamInterface<FullFilesystem::Refusal> {};

// On a full or read-only disk the register keeps its file byte for byte, the save says why
// and claims no change: the register in memory is what the file holds.
TEST_P(FirmRegisterOnARefusingDiskTest, KeepsTheFileAndClaimsNoChange)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    app().setUserDataFolder(disk.path());
    writeRegister("<Firms><Firm><CompanyName>А</CompanyName></Firm></Firms>");
    ASSERT_TRUE(reg.load());
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());

    for (const FirmRegister::Change& change : {reg.save(QStringLiteral("Б"), {}), reg.save(QStringLiteral("А"), {}), reg.remove(0)}) {
        EXPECT_EQ(change.kind, FirmRegister::Change::Kind::None);
        EXPECT_FALSE(change.writeError.isEmpty());
        EXPECT_EQ(reg.count(), 1);
    }
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, FirmRegisterOnARefusingDiskTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
