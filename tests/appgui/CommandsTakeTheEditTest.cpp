#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "app/gui/MainCommands.h"
#include "base/BaseShared.h"
#include "base/clsIn4Rec.h"
#include "base/clsIn4Set.h"
#include "base/gui/frmBase.h"
#include "formats/xml/LoadingXML.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/RegCardCommands.h"
#include "office/gui/frmMenegerReport.h"
#include "platform/text/Cp1251.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/LibreOffice.h"
#include "support/QuarterUser.h"
#include "support/TreeNodeClick.h"

namespace {

const QString kTyped = QStringLiteral("Typed12");

// A command that saves, exports, replaces or leaves the current project, reached as the user
// reaches it, with kTyped typed into parcel 12's "опис цільового використання" just before
// and not confirmed (no Tab, no click elsewhere).
struct Command {
    const char* name;
    // What the user does before he selects parcel 12 and types; nothing when null.
    void (*prepare)(QuarterUser&);
    void (*run)(QuarterUser&);
    // The text of what the command wrote that carries the parcel's description; null where
    // what it writes does not carry it (the value must then stay in its object).
    QString (*written)(QuarterUser&);
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

class CommandsTakeTheEditTest : public QuarterUser, public ::testing::WithParamInterface<Command> {};

// The report manager the user opened with "Выгрузить в шаблон".
frmMenegerReport* reportManager()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmMenegerReport*>(top)) return found;
    return nullptr;
}

const Command kCommands[] = {
    {"NewByCtrlN", nullptr, [](QuarterUser& user) { user.keys(Qt::Key_N); }, nullptr},
    {"OpenAnotherFile", nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("other.in4")));
         user.keys(Qt::Key_O);
     },
     nullptr},
    {"AnotherFileClickedInTheFileNavigator",
     [](QuarterUser& user) {
         user.prompts.answerFile(user.copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("other.in4")));
         user.keys(Qt::Key_O);
         user.showInNavigator(QStringLiteral("three_parcels.in4"));
     },
     [](QuarterUser& user) { user.showInNavigator(QStringLiteral("other.in4")); }, nullptr},
    {"UnionOfAllFiles", nullptr, [](QuarterUser& user) { user.trigger("mnuUnion"); }, nullptr},
    {"ShapefileImport", nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.shapefile());
         user.trigger("mnuImportSHPproj");
     },
     nullptr},
    {"ShapefileImportOfGisFields", nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.shapefile());
         user.trigger("mnuImportSHPprojNew");
     },
     nullptr},
    {"BaseRecordOpened",
     [](QuarterUser& user) {
         app().baseFolder = user.work.path();
         const QString stored = user.copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("files/7-a.in4"));
         in4Set().RecordFromFile(stored)->lidendBase = QStringLiteral("7");
     },
     [](QuarterUser& user) {
         frmBase* base = frmBase::ShowBaseManager(user.window.get());
         base->lstV->topLevelItem(0)->setCheckState(0, Qt::Checked);
         base->editAction->trigger();
         base->close();
     },
     nullptr},
    {"AllFilesToXml", nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);  // the parcels the XML file leaves out
         user.trigger("saveAllxml");
     },
     [](QuarterUser& user) { return user.utf8File(user.work.filePath(QStringLiteral("three_parcels.xml"))); }},
    {"SplitByParcels", nullptr, [](QuarterUser& user) { user.trigger("mnuSplit"); },
     [](QuarterUser& user) { return user.otherIn4Files(); }},
    {"StateActGathering", nullptr, [](QuarterUser& user) { user.trigger("mnuLoadAutomat"); }, nullptr},
    {"StateActsOfAllFiles", nullptr, [](QuarterUser& user) { user.commands->commands().run("allga"); },
     nullptr},
    {"StateActFromTheReportManager",
     [](QuarterUser& user) {
         user.clickNode(user.tree(), QStringLiteral("P_00001"));
         user.trigger("mnuGa");
         // The manager stays open; the user goes back to the main window to type.
         user.backToTheMainWindow();
     },
     [](QuarterUser&) {
         app().settings.SnapPlan = true;  // no sheet template: the act says so and asks for nothing
         const QPointer<frmMenegerReport> manager = reportManager();
         ASSERT_NE(manager, nullptr);
         QTest::mouseClick(manager->cmdOK, Qt::LeftButton);
         QCoreApplication::processEvents();
         if (manager) manager->close();  // a sheet made closes it
     },
     nullptr},
    {"CadExport", nullptr, [](QuarterUser& user) { user.trigger("mnuAcadexp"); }, nullptr},
    {"WordFill", nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(QuarterUser::templateOf("docx"));
         user.trigger("mnuToWord");
     },
     [](QuarterUser& user) { return user.lastShownDocument(); }},
    {"WriterFill", nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(QuarterUser::templateOf("odt"));
         user.trigger("mnuToWriter");
     },
     [](QuarterUser& user) { return user.lastShownDocument(); }},
    {"RegistrationCardByCtrlK", nullptr, [](QuarterUser& user) { user.keys(Qt::Key_K); },
     [](QuarterUser& user) { return user.documentText(mdlRegCard::FilledCardPath()); }},
    {"ExcelFill", [](QuarterUser& user) { user.tableCreated(); }, [](QuarterUser& user) { user.tableWritten(); },
     [](QuarterUser& user) { return QStringList(LibreOffice::sheetsAsCsv(user.workbook()).values()).join(u'\n'); }},
    {"SaveAll", nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.pressButton("ToolProj", "save_all");
     },
     nullptr},
    {"CloseAnsweredYes", nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.pressButton("ToolProj", "del");
     },
     nullptr},
};

// Whatever the command, the value typed just before it is in what it writes, and it stays in
// the parcel it was typed for: the next save of that file writes it.
TEST_P(CommandsTakeTheEditTest, TheValueTypedJustBeforeIsInWhatTheCommandWritesAndInTheNextSave)
{
    const Command& command = GetParam();
    if (command.prepare) command.prepare(*this);
    const std::shared_ptr<mProj> quarter = app().curProj;
    ASSERT_TRUE(quarter);
    clickNode(tree(), QStringLiteral("P_00001"));
    typeDescription(kTyped);
    command.run(*this);
    EXPECT_TRUE(prompts.allAnswersUsed()) << prompts.texts().join(u'\n').toStdString();

    EXPECT_EQ(quarter->colPolygons.Item(QStringLiteral("P_00001"))->TX_OpisUch.toStdString(), kTyped.toStdString());
    if (command.written) {
        const QString written = command.written(*this);
        EXPECT_TRUE(written.contains(kTyped)) << written.toStdString();
    }
    if (isOpen(*quarter)) {
        if (app().curProj != quarter) showInNavigator(QStringLiteral("three_parcels.in4"));
        ASSERT_EQ(app().curProj, quarter);
        trigger("mnuFileSave");
    }
    EXPECT_EQ(savedDescriptions().value(QStringLiteral("0012")).toStdString(), kTyped.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandsTakeTheEditTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });


class PassOverTheFilesTest : public QuarterUser {};

// A pass over the open files makes each current for a while; the tree shows the quarter all
// along, and so does the pane: after the pass it shows parcel 12 with what was typed, and
// what is typed next goes into parcel 12 too.
TEST_F(PassOverTheFilesTest, ThePaneStaysOnTheObjectTheTreeShows)
{
    prompts.answerFile(copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("other.in4")));
    keys(Qt::Key_O);
    showInNavigator(QStringLiteral("three_parcels.in4"));
    const std::shared_ptr<mProj> other = app().colProjs->Item(2);
    const QString othersDescription = other->colPolygons.Item(QStringLiteral("P_00001"))->TX_OpisUch;
    clickNode(tree(), QStringLiteral("P_00001"));
    typeDescription(kTyped);
    prompts.answer(Prompts::Answer::Yes);
    prompts.answer(Prompts::Answer::Yes);
    trigger("saveAllxml");

    EXPECT_EQ(description()->text().toStdString(), kTyped.toStdString());
    typeDescription(QStringLiteral("After"));
    clickNode(tree(), QStringLiteral("P_00002"));
    keys(Qt::Key_S);
    EXPECT_EQ(savedDescriptions().value(QStringLiteral("0012")).toStdString(), "After");
    EXPECT_EQ(other->colPolygons.Item(QStringLiteral("P_00001"))->TX_OpisUch, othersDescription);
}

// How the user ends: Ctrl+S, or closing the main window with "Да" to the save question.
enum class Finish { CtrlS, CloseWindowSaving };

// What the user does with kTyped pending in parcel 12, and what the quarter's file holds
// when he has finished: the description of each parcel number.
struct Step {
    const char* name;
    void (*act)(QuarterUser&);
    // The beginnings of the questions and messages the act shows.
    QStringList asked;
    std::map<std::string, std::string> saved;
    // Whether the project is left modified, so that closing the window asks to save it.
    bool modified;
    // The objects the project still holds that the save names as left out of the file;
    // empty when it leaves none out.
    const char* leftOut = "";
    // The file the project is saved as at the end: the quarter's IN4 file, or the XML file
    // the act saved it as, whose save asks first about the further parcels it leaves out.
    const char* savedAs = "three_parcels.in4";
};

// What the save of the file says of the objects it leaves out, named by leftOut.
QString leftOutWarning(const QString& file, const char* leftOut)
{
    const QString why = file.endsWith(QLatin1String(".xml"))
        ? QStringLiteral("обменный файл XML описывает один участок, его документ и владельцев")
        : QStringLiteral("в IN4 документ и его владельцы записываются только вместе с участками документа, а участок "
                         "— только вместе с документом");
    return QStringLiteral("Не записаны в файл %1, так как %2: %3.")
        .arg(QDir::toNativeSeparators(file), why, QString::fromUtf8(leftOut));
}

// The owners of the parcel an XML file describes, as the program reads the file.
std::set<std::string> ownersInXml(const QString& path)
{
    XmlReadOptions options = ReaderOptions::xml();
    options.context = nullptr;
    LoadingXML reader;
    const std::shared_ptr<mProj> read = reader.OpenXml(path, options);
    std::set<std::string> owners;
    if (read)
        for (const auto& owner : read->colOwners) owners.insert(owner->NM_PibVlasn.toStdString());
    return owners;
}

const char* const kLeftBesideParcel13 = "документ D_00003, владелец «Коваль Петро Петрович»";

const QString kParcel12WithItsDocument =
    QStringLiteral("Удалить участок 12 вместе с документом D_00001 и владельцем «Іванов Іван Іванович»?");

const Step kSteps[] = {
    {"NewThenTheQuarterPickedAgainInTheFileNavigator",
     [](QuarterUser& user) {
         user.keys(Qt::Key_N);
         user.showInNavigator(QStringLiteral("three_parcels.in4"));
     },
     {},
     {{"0012", "Typed12"}, {"0013", "Присадибна ділянка"}, {"0014", "Город"}},
     true},
    {"AllFilesToXmlAnsweringYes",
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.trigger("saveAllxml");
         const QString file = user.work.filePath(QStringLiteral("three_parcels.xml"));
         const QString xml = QuarterUser::utf8File(file);
         EXPECT_TRUE(xml.contains(kTyped)) << xml.toStdString();
         // The file holds parcel 12 with its document and owner; the pass names the rest.
         EXPECT_TRUE(user.prompts.texts().last().split(u'\n').contains(
             leftOutWarning(file, "документ D_00002, документ D_00003, владелец «Сидоренко Ольга Петрівна», "
                                  "владелец «Коваль Петро Петрович»")))
             << user.prompts.texts().last().toStdString();
     },
     {QStringLiteral("Внимание!!!! Все ин4 которые были загружены будут безусловно сохранены в формате хмл, кроме уже "
                     "сохраненных ранее."),
      QStringLiteral("Обменный файл XML описывает один участок: в файл "), QStringLiteral("Не записаны в файл ")},
     // The export wrote another file than the project's: closing asks, and the IN4 file gets
     // the value at the save.
     {{"0012", "Typed12"}, {"0013", "Присадибна ділянка"}, {"0014", "Город"}},
     true},
    // The document's only parcel goes with its document and owner, after a question naming
    // them: nothing stays in the tree that the save leaves out.
    {"TheTreeToolbarsDeleteOfParcel12Alone",
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.pressButton("ToolTreStyle", "del_all");
         user.pressButton("ToolTreStyle", "uch");
         EXPECT_FALSE(TreeNodeClick::itemOf(*user.tree(), QStringLiteral("P_00001")));
         EXPECT_TRUE(TreeNodeClick::itemOf(*user.tree(), QStringLiteral("P_00002")));
         EXPECT_FALSE(app().curProj->colDocuments.Item(QStringLiteral("D_00001")));
         EXPECT_EQ(app().curProj->colOwners.Count(), 2);
     },
     {kParcel12WithItsDocument},
     {{"0013", "Присадибна ділянка"}, {"0014", "Город"}},
     true},
    // The XML file describes parcel 13 with its own document and owner; parcel 14's are
    // named, not written as parcel 13's.
    {"TheTreeToolbarsDeleteOfParcel12AloneThenSaveAsXml",
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.pressButton("ToolTreStyle", "del_all");
         user.pressButton("ToolTreStyle", "uch");
         const QString xml = user.work.filePath(QStringLiteral("three_parcels.xml"));
         user.prompts.answerFile(xml);
         user.prompts.answer(Prompts::Answer::Yes);  // parcel 14, which the file leaves out
         user.trigger("mnuFileSaveAs");
         EXPECT_TRUE(user.prompts.texts().last().split(u'\n').contains(leftOutWarning(xml, kLeftBesideParcel13)))
             << user.prompts.texts().last().toStdString();
         EXPECT_EQ(ownersInXml(xml), std::set<std::string>{"Сидоренко Ольга Петрівна"});
     },
     {kParcel12WithItsDocument, QStringLiteral("Обменные Файлы XML  (*.xml)"),
      QStringLiteral("Обменный файл XML описывает один участок: в файл "), QStringLiteral("Не записаны в файл ")},
     // The IN4 file stays as it was opened; the project is saved, as XML.
     {{"0012", "Присадибна ділянка"}, {"0013", "Присадибна ділянка"}, {"0014", "Город"}},
     false,
     kLeftBesideParcel13,
     "three_parcels.xml"},
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.name;
}

class IssueRowsTest : public QuarterUser, public ::testing::WithParamInterface<std::tuple<Step, Finish>> {};

// Each row, ended by Ctrl+S or by closing the window with "Да" to the save question: the
// file holds the value typed just before (or, for the deleted parcel, neither it nor the
// parcel; the IN4 file of a project saved as XML stays as it was), closing asks about the
// project while it holds what no file holds yet, and a save that leaves out what the tree
// still shows says so, naming each object.
TEST_P(IssueRowsTest, EndedByASaveOrByACloseAnsweredYes)
{
    const auto& [step, how] = GetParam();
    clickNode(tree(), QStringLiteral("P_00001"));
    typeDescription(kTyped);
    prompts.clear();
    step.act(*this);
    expectAsked(step.asked);

    prompts.clear();
    const QString savedAs = work.filePath(QString::fromUtf8(step.savedAs));
    if (how == Finish::CtrlS) {
        if (savedAs.endsWith(QLatin1String(".xml"))) prompts.answer(Prompts::Answer::Yes);
        keys(Qt::Key_S);
    } else {
        if (step.modified) prompts.answer(Prompts::Answer::Yes);
        window->close();
        EXPECT_EQ(prompts.texts().filter(QStringLiteral("Сохранить изменения ?")).size(), step.modified ? 1 : 0)
            << prompts.texts().join(u'\n').toStdString();
    }
    const bool saved = how == Finish::CtrlS || step.modified;
    const QStringList told = prompts.texts().filter(QStringLiteral("Не записаны в файл"));
    if (saved && *step.leftOut) {
        ASSERT_EQ(told.size(), 1) << prompts.texts().join(u'\n').toStdString();
        EXPECT_TRUE(told.first().split(u'\n').contains(leftOutWarning(savedAs, step.leftOut)))
            << told.first().toStdString();
    } else {
        EXPECT_EQ(told, QStringList());
    }
    const std::map<std::string, std::string> asOpened{
        {"0012", "Присадибна ділянка"}, {"0013", "Присадибна ділянка"}, {"0014", "Город"}};
    std::map<std::string, std::string> descriptions;
    for (const auto& [number, text] : savedDescriptions().asKeyValueRange())
        descriptions[number.toStdString()] = text.toStdString();
    EXPECT_EQ(descriptions, saved ? step.saved : asOpened);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, IssueRowsTest, ::testing::Combine(::testing::ValuesIn(kSteps), ::testing::Values(Finish::CtrlS, Finish::CloseWindowSaving)),
    [](const ::testing::TestParamInfo<std::tuple<Step, Finish>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Finish::CtrlS ? "_CtrlS" : "_CloseWindowSaving");
    });

}  // namespace
