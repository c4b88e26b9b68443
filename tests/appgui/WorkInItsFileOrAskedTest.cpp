#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "app/gui/MainCommands.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "support/LibreOffice.h"
#include "support/QuarterUser.h"
#include "support/TreeNodeClick.h"
#include "tree/gui/frmLandOwner.h"

// The names of this table are its own: the folder's files are compiled as one.
namespace {
namespace workinitsfile {

const QString kTyped = QStringLiteral("Typed13");

// Each parcel number of the IN4 file with its description and its document's owners, as the
// program reads the file back: "0013 Typed13 | Сидоренко Ольга Петрівна".
std::map<std::string, std::string> parcelsInFile(const QString& path)
{
    LoadingIn4::Options options = ReaderOptions::in4();
    options.context = nullptr;
    const std::shared_ptr<mProj> read = LoadingIn4().OpenIn4(path, options).project;
    std::map<std::string, std::string> parcels;
    if (!read) return parcels;
    for (const auto& document : read->colDocuments) {
        QStringList owners;
        for (const QString& key : document->LinkOwner) owners << read->colOwners.Item(key)->NM_PibVlasn;
        owners.sort();
        for (const QString& key : document->LinkPolygon) {
            const auto parcel = read->colPolygons.Item(key);
            parcels[parcel->SC_NomUch.toStdString()] = (parcel->TX_OpisUch + QStringLiteral(" | ") + owners.join(u',')).toStdString();
        }
    }
    return parcels;
}

// One row of the table: what the user does, what he is asked meanwhile, and what the quarter's
// file holds once he has answered "Да" to the close's question or pressed Ctrl+S.
struct Row {
    const char* name;
    void (*act)(QuarterUser&);
    // The beginnings of the questions and messages the act shows.
    QStringList asked;
    std::map<std::string, std::string> saved;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

void typeInto13(QuarterUser& user, bool confirmed)
{
    user.clickNode(user.tree(), QStringLiteral("P_00002"));
    user.typeDescription(kTyped, confirmed);
}

void allFilesToXml(QuarterUser& user)
{
    user.prompts.answer(Prompts::Answer::Yes);  // the parcels the XML file leaves out
    user.trigger("saveAllxml");
    // The XML file describes parcel 12 alone: what was typed for 13 is in no file yet.
    const QString xml = QuarterUser::utf8File(user.work.filePath(QStringLiteral("three_parcels.xml")));
    EXPECT_FALSE(xml.isEmpty());
    EXPECT_FALSE(xml.contains(kTyped));
}

const QString kLeavesOut = QStringLiteral("Обменный файл XML описывает один участок: в файл ");
const QString kExportWarning = QStringLiteral("Внимание!!!! Все ин4 которые были загружены будут безусловно сохранены");

const QStringList kAskedByTheExport{kExportWarning, kLeavesOut, QStringLiteral("Не записаны в файл ")};
const std::map<std::string, std::string> kWith13Typed{{"0012", "Присадибна ділянка | Іванов Іван Іванович"},
                                                      {"0013", "Typed13 | Сидоренко Ольга Петрівна"},
                                                      {"0014", "Город | Коваль Петро Петрович"}};

const Row kRows[] = {
    {"TypedInto13ThenAllFilesToXml",
     [](QuarterUser& user) {
         typeInto13(user, false);
         allFilesToXml(user);
     },
     kAskedByTheExport, kWith13Typed},
    // Confirmed with Tab, the value is in the project before the export too.
    {"ConfirmedInto13ThenAllFilesToXml",
     [](QuarterUser& user) {
         typeInto13(user, true);
         allFilesToXml(user);
     },
     kAskedByTheExport, kWith13Typed},
    // The file added has two parcels, 1 and 2, each under its own document.
    {"TypedInto13ThenFileAdd",
     [](QuarterUser& user) {
         typeInto13(user, false);
         user.prompts.answerFile(user.copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("added.in4")));
         user.trigger("mnuFileAdd");
         EXPECT_EQ(app().curProj->colPolygons.Count(), 5);
     },
     {QStringLiteral("Файлы IN4 (*.in4)")},
     [] {
         auto saved = kWith13Typed;
         saved.insert({{"0001", " | Іванов Іван Іванович"}, {"0002", " | Сидоренко Ольга Петрівна"}});
         return saved;
     }()},
    // The owner's editor and the owner navigator are on show together; the navigator's own
    // button writes the name typed into the workbook.
    {"OwnersNameTypedThenTheOwnerNavigatorsExcelExport",
     [](QuarterUser& user) {
         user.clickNode(user.tree(), QStringLiteral("O_00002"));
         auto* name = user.window->attributePanel()->findChild<QLineEdit*>(QStringLiteral("NMTVladName"));
         ASSERT_NE(name, nullptr);
         ASSERT_TRUE(name->isVisible());
         QTest::mouseClick(name, Qt::LeftButton);
         QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(name, QStringLiteral("Petrenko"));
         user.commands->paneParts().navigators(true);
         auto* owners = user.window->findChild<frmLandOwner*>();
         ASSERT_TRUE(owners && owners->isVisible());
         user.prompts.answerFile(user.workbook());
         QAction* toExcel = owners->toolbar()->findChild<QAction*>(QStringLiteral("to_excel"));
         QTest::mouseClick(owners->toolbar()->widgetForAction(toExcel), Qt::LeftButton);
         const QString sheets = QStringList(LibreOffice::sheetsAsCsv(user.workbook()).values()).join(u'\n');
         EXPECT_TRUE(sheets.contains(QStringLiteral("Petrenko"))) << sheets.toStdString();
         EXPECT_FALSE(sheets.contains(QStringLiteral("Сидоренко"))) << sheets.toStdString();
         // The export names the workbook it wrote.
         EXPECT_EQ(user.prompts.texts().last(), user.workbook());
     },
     {QStringLiteral("Книга Excel (*.xlsx)"), QString()},
     {{"0012", "Присадибна ділянка | Іванов Іван Іванович"},
      {"0013", "Присадибна ділянка | Petrenko"},
      {"0014", "Город | Коваль Петро Петрович"}}},
    // Іванов is listed by parcel 13's document too (saved so): deleted under parcel 12's
    // document he leaves that one only, unasked.
    {"CoListedOwnerDeletedUnderOneDocument",
     [](QuarterUser& user) {
         const auto project = app().curProj;
         project->colDocuments.Item(QStringLiteral("D_00002"))->LinkOwner.Add(QStringLiteral("O_00001"), QStringLiteral("O_00001"));
         project->setIPrModify(true);
         user.keys(Qt::Key_S);
         user.prompts.clear();
         user.clickNode(user.tree(), QStringLiteral("O_00001"));
         user.pressButton("ToolTreStyle", "del_all");
         EXPECT_TRUE(project->colOwners.Item(QStringLiteral("O_00001")));
         EXPECT_TRUE(TreeNodeClick::itemOf(*user.tree(), QStringLiteral("O_00001")));
     },
     {},
     {{"0012", "Присадибна ділянка | "},
      {"0013", "Присадибна ділянка | Іванов Іван Іванович,Сидоренко Ольга Петрівна"},
      {"0014", "Город | Коваль Петро Петрович"}}},
    // Parcel 12 is the only parcel of its document: one question names the document and the
    // owner that go with it, and nothing stays in the tree that the save leaves out.
    {"DocumentsOnlyParcelDeletedAnsweringYes",
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.clickNode(user.tree(), QStringLiteral("P_00001"));
         user.pressButton("ToolTreStyle", "del_all");
         for (const char* key : {"P_00001", "D_00001", "O_00001"})
             EXPECT_FALSE(TreeNodeClick::itemOf(*user.tree(), QLatin1String(key))) << key;
     },
     {QStringLiteral("Удалить участок 12 вместе с документом D_00001 и владельцем «Іванов Іван Іванович»?")},
     {{"0013", "Присадибна ділянка | Сидоренко Ольга Петрівна"}, {"0014", "Город | Коваль Петро Петрович"}}},
};

// How the user ends: closing the window, answering "Да" to the save question, or Ctrl+S.
enum class Ending { CloseAnsweringYes, CtrlS };

class WorkInItsFileOrAskedTest : public QuarterUser, public ::testing::WithParamInterface<std::tuple<Row, Ending>> {};

// Each row leaves what the user did in the project and not in its file, and says so: the close
// asks "Сохранить изменения ?", and "Да" or Ctrl+S writes it all, naming nothing left out.
TEST_P(WorkInItsFileOrAskedTest, WhatTheUserDidIsInTheFileOrAskedAboutAtTheClose)
{
    const auto& [row, ending] = GetParam();
    prompts.clear();
    row.act(*this);
    expectAsked(row.asked);

    prompts.clear();
    if (ending == Ending::CtrlS) {
        backToTheMainWindow();
        keys(Qt::Key_S);
        EXPECT_FALSE(app().curProj->iPrModify());
        prompts.clear();
    } else {
        prompts.answer(Prompts::Answer::Yes);
    }
    window->close();
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("Сохранить изменения ?")).size(), ending == Ending::CtrlS ? 0 : 1)
        << prompts.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("Не записаны в файл")), QStringList());
    EXPECT_EQ(parcelsInFile(file), row.saved);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WorkInItsFileOrAskedTest,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(Ending::CloseAnsweringYes, Ending::CtrlS)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, Ending>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Ending::CtrlS ? "_CtrlS" : "_CloseAnsweringYes");
                         });

}  // namespace workinitsfile
}  // namespace
