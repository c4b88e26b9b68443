#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

#include "PanelFixture.h"
#include "dicts/DictionaryFolder.h"
#include "editors/DictionaryAssignments.h"
#include "editors/FirmRegister.h"
#include "editors/LoadingCSV.h"
#include "platform/io/UnreadableFile.h"

namespace {

using DictionaryAssignments::Assignment;
using DictionaryAssignments::Reader;

// A dictionary for every row of the tables, each with one item coded "7"; OpenCSV fills
// recording lists that stand for the editors' controls.
class OpenCsvTest : public DictionaryFolder {
protected:
    void writeDictionaries(const QString& leftOut = QString())
    {
        for (const Assignment& row : DictionaryAssignments::csvLists()) {
            const QString file = QString::fromUtf8(row.file);
            if (file == leftOut) continue;
            QStringList header = {QString::fromUtf8(row.textColumn), QString::fromUtf8(row.codeColumn)};
            QStringList item = {QStringLiteral("Назва"), QStringLiteral("7")};
            if (row.shownCodeColumn && QString::fromUtf8(row.shownCodeColumn) != header.last()) {
                header << QString::fromUtf8(row.shownCodeColumn);
                item << QStringLiteral("7");
            }
            csv(file, {header.join(u';'), item.join(u';')});
        }
        for (const Assignment& row : DictionaryAssignments::xmlLists()) {
            const QString code = QString::fromUtf8(row.codeColumn);
            xml(QString::fromUtf8(row.file), "<XmlDictionary><Items><XmlDictionaryItem><Title>Назва</Title><" + code
                                                 + ">7</" + code + "></XmlDictionaryItem></Items></XmlDictionary>");
        }
    }

    void open()
    {
        loader.OpenCSV([this](const QString& form, const QString& control) -> CodeListSink* {
            asked << form + u'.' + control;
            return &lists[form + u'.' + control];
        });
    }

    static QString nameOf(const DictionaryAssignments::Target& target)
    {
        return QString::fromUtf8(target.form) + u'.' + QString::fromUtf8(target.control);
    }

    LoadingCSV loader;
    QStringList asked;
    std::map<QString, RecordingList> lists;
};

// Each list is asked for once, the CSV lists before the XML ones, and gets its row's item
// through the row's columns, shown with the code exactly when the row is hierarchical.
TEST_F(OpenCsvTest, EveryRowFillsItsListsThroughItsReaderColumnsAndMode)
{
    writeDictionaries();
    open();
    QStringList expectedOrder;
    for (const auto* table : {&DictionaryAssignments::csvLists(), &DictionaryAssignments::xmlLists()})
        for (const Assignment& row : *table)
            for (const auto& target : row.targets) expectedOrder << nameOf(target);
    EXPECT_EQ(asked, expectedOrder);
    for (const auto* table : {&DictionaryAssignments::csvLists(), &DictionaryAssignments::xmlLists()})
        for (const Assignment& row : *table)
            for (const auto& target : row.targets) {
                SCOPED_TRACE(nameOf(target).toStdString() + " from " + row.file);
                const RecordingList& list = lists[nameOf(target)];
                ASSERT_EQ(list.items.size(), 1u) << "filled once from its own file";
                EXPECT_EQ(list.items.front().second, QStringLiteral("7"));
                EXPECT_EQ(list.items.front().first.contains(u'7'), row.hierarchical);
            }
}

TEST_F(OpenCsvTest, AMissingFileEmptiesOnlyItsOwnLists)
{
    writeDictionaries(QStringLiteral("Obmeg.csv"));
    open();
    const QStringList restrictionCodes = {QStringLiteral("frmZemDil.LS1CObmKod"), QStringLiteral("frmUgodie.LS1CObmKodU")};
    for (const auto& [name, list] : lists)
        EXPECT_EQ(list.items.size(), restrictionCodes.contains(name) ? 0u : 1u) << name.toStdString();
}

// A control that is not built yet is passed over like a missing file.
TEST_F(OpenCsvTest, ListsNotBuiltAreSkipped)
{
    writeDictionaries();
    EXPECT_EQ(loader.OpenCSV([](const QString&, const QString&) -> CodeListSink* { return nullptr; }), 0);
    EXPECT_EQ(loader.OpenCSV(nullptr), 0);
}

// After start, the adjacent-parcel editor's lists hold the rows of the shipped
// dictionaries, each once.
class ShippedListsTest : public PanelFixture {};

TEST_F(ShippedListsTest, TheAdjacentParcelEditorsFiveListsHoldTheShippedRows)
{
    start();
    const struct {
        int index;
        const char* file;
        const char* text;
        const char* code;
    } cases[] = {
        {0, "Country.csv", "Opis", "CN_ID"},          {1, "Regions.csv", "Name", "REG_CODE"},
        {2, "Raions2.csv", "Name", "TER_CODE_Koatu"}, {3, "Country.csv", "Opis", "CN_ID"},
        {4, "TipPasport.csv", "Opis", "Kod_tippasp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        RecordingList shipped;
        app().ioFiles->LoadingCSV().LoadCsvList(c.file, shipped, c.text, c.code, 0);
        ASSERT_FALSE(shipped.items.empty());
        jTComboD* filled = list(c.index);
        ASSERT_EQ(filled->count(), int(shipped.items.size()));
        EXPECT_EQ(filled->itemText(0), shipped.items.front().first);
    }
    EXPECT_EQ(list(5)->count(), 0) << "the issuing authority has no dictionary";
}

// The register of executor firms in the user's folder, and a firm list standing for the
// quarter editor's.
class SpravFirmsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        start();
        firmList = new jTComboD(panel->form(AttributePanel::Editor::Kvartal));
        firmList->setObjectName(QStringLiteral("TD3TDocNameOrgVikon"));
        firmList->AddItem(QStringLiteral("Давня"), QStringLiteral("9"));
    }

    void writeRegister(const QByteArray& xml)
    {
        QDir(userFolder.path()).mkpath(QStringLiteral("Template"));
        QFile file(userFolder.filePath(QStringLiteral("Template/SpravFirms.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    QStringList entries() const
    {
        QStringList shown;
        for (int i = 0; i < firmList->count(); ++i) shown << firmList->itemText(i) + u'=' + firmList->itemData(i).toString();
        return shown;
    }

    jTComboD* firmList = nullptr;
};

TEST_F(SpravFirmsTest, FirmsAreListedByTheirPositionAmongAllFirms)
{
    writeRegister("<Firms><Firm><CompanyName> Геодезист </CompanyName></Firm>"
                  "<Firm><Chief/></Firm>"
                  "<Group><Firm><Details><CompanyName>Кадастр</CompanyName></Details></Firm></Group></Firms>");
    panel->LoadSpravFirms();
    EXPECT_EQ(entries(), QStringList({" Геодезист =0", "Кадастр=2"}));
    EXPECT_EQ(firmRegister().firms().size(), 3u);
}

// A register that does not load is set aside (the user told which file and why) and the
// shipped empty one takes its place: the list then holds no firm.
TEST_F(SpravFirmsTest, ARegisterThatDoesNotLoadIsSetAsideForTheShippedOne)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"not XML", "<Firms><Firm>", ""},
        {"empty", "", ""},
        {"oversized", "<Firms>" + QByteArray(UnreadableFile::maxSize, ' ') + "</Firms>", "слишком велик"},
    };
    int setAside = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++setAside;
        prompts.clear();
        writeRegister(c.bytes);
        panel->LoadSpravFirms();
        EXPECT_EQ(entries(), QStringList());
        ASSERT_EQ(prompts.shown().size(), 1u);
        const QString registerFile = userFolder.filePath(QStringLiteral("Template/SpravFirms.xml"));
        EXPECT_TRUE(prompts.shown().front().text.contains(QDir::toNativeSeparators(registerFile)));
        EXPECT_TRUE(prompts.shown().front().text.contains(QString::fromUtf8(c.why))) << prompts.shown().front().text.toStdString();
        EXPECT_EQ(QDir(userFolder.filePath(QStringLiteral("Template"))).entryList({"SpravFirms.xml.*.unreadable"}).size(),
                  setAside);
    }
}

// The shipped empty register is copied into the user's folder on first use; the
// program's folder is never written.
TEST_F(SpravFirmsTest, AFirstStartSeedsTheUsersRegisterFromTheShippedOne)
{
    const QString user = userFolder.filePath(QStringLiteral("Template/SpravFirms.xml"));
    EXPECT_EQ(FirmRegister::path(), user);
    EXPECT_TRUE(QFile::exists(user));
    EXPECT_TRUE(firmRegister().load());
    EXPECT_TRUE(firmRegister().firms().empty());
}

}  // namespace
