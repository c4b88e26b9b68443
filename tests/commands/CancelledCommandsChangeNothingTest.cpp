#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "CommandsOnAQuarter.h"
#include "app/AppState.h"
#include "formats/other/gnss/gui/frmGNSS.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "office/ExcelLayout.h"
#include "platform/text/Cp1251.h"
#include "shell/gui/frmShp.h"

namespace {

using Answer = CommandsOnAQuarter::Answer;
using Quarter = CommandsOnAQuarter;

// A command that asks for a file or a folder and reads it, reached as the user reaches it.
struct Command {
    const char* name;
    void (*run)(Quarter&, Answer);
    // Whether what it takes enters the quarter (then the quarter is marked modified), or goes
    // elsewhere: another project, a file, a window.
    bool takesIntoTheQuarter;
    // What it did with the file it took.
    void (*didItsWork)(Quarter&);
    // Whether it has a row with a file (or folder) that holds nothing for it.
    bool readsNothingToo = false;
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

mPolygon& parcel(const Quarter& user, const char* key)
{
    return *user.quarter->colPolygons.Item(QString::fromLatin1(key));
}

mUgodie& landUse(const Quarter& user, const QString& key)
{
    return *user.quarter->colUgodies.Item(key);
}

QStringList ownerNames(const mProj& project)
{
    QStringList names;
    for (const auto& owner : project.colOwners) names << owner->NM_PibVlasn;
    return names;
}

void aThirdParcelIsRead(Quarter& user)
{
    EXPECT_EQ(user.quarter->colPolygons.Count(), 3);
}

void aSecondInnerContourIsRead(Quarter& user)
{
    EXPECT_EQ(parcel(user, "P_00001").ColVn.Count(), 2);
}

const QString kNewOwner = QStringLiteral("Петренко Петро");

void theNewOwnerIsRead(Quarter& user)
{
    EXPECT_TRUE(ownerNames(*user.quarter).contains(kNewOwner));
}

// The exchange table of the new layout, whose row numbered 1 gives the parcel of that number
// the new owner, chosen in the file dialog, and its row 2 in the row dialog whenever a
// workbook is read; the menu item chosen first.
void readTable(Quarter& user, Answer answer, const QString& parcelNumber, const char* item)
{
    using namespace ExcelHeader;
    const QStringList row{QStringLiteral("1"), parcelNumber, kNewOwner};
    user.answerFile(answer, user.workbooks({RowNumber, ParcelNumber, FullName}, row));
    if (answer == Answer::Empty || answer == Answer::Take) user.prompts.answerText(QStringLiteral("2"));
    user.trigger(item);
}

// The import of the shapefile's table as a new project.
void importTable(Quarter& user, Answer answer, const char* item)
{
    user.answerFile(answer, user.shapefiles(QStringLiteral("dbf")));
    user.trigger(item);
}

// The project an import made, current, holds the shapefile's record.
void aNewProjectHoldsTheRecord(Quarter& user)
{
    ASSERT_NE(app().curProj, user.quarter);
    EXPECT_EQ(app().curProj->colPolygons.Count(), 1);
}

const Command kCommands[] = {
    // --- The parcel navigator ------------------------------------------------------------------
    // The land use is measured and numbered after the parcel's first.
    {"ParcelNavigatorOpensALandUse",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.catalogues());
         user.pressParcelButton("P_00001", "ToolbarPoly", "open_ug");
     },
     true,
     [](Quarter& user) {
         const mPolygon& holder = parcel(user, "P_00001");
         ASSERT_EQ(holder.ColUgodie.Count(), 2);
         const mUgodie& loaded = landUse(user, holder.ColUgodie.keyAt(2));
         EXPECT_EQ(loaded.AL_PlosadUg, 0.01);
         EXPECT_EQ(loaded.PL_PerimetrUg, 40);
         EXPECT_EQ(loaded.CI_IdUg, 2);
         EXPECT_EQ(landUse(user, holder.ColUgodie.keyAt(1)).CI_IdUg, 1);
     }},
    {"ParcelNavigatorReadsAParcelsCoordinates",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.outlineCatalogues());
         user.pressParcelButton("P_00001", "ToolbarPoly", "new_metr");
     },
     true, [](Quarter& user) { EXPECT_EQ(parcel(user, "P_00001").PS_PerimetrUch, 180); }},
    {"ParcelNavigatorReadsALandUsesCoordinates",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.catalogues());
         user.pressParcelButton("U_00001", "ToolbarUg", "new_metr");
     },
     true, [](Quarter& user) { EXPECT_EQ(landUse(user, QStringLiteral("U_00001")).PL_PerimetrUg, 40); }},
    {"ParcelNavigatorOpensAParcel",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.catalogues());
         user.pressParcelButton("Root", "ToolbarEmpt", "openUch");
     },
     true, aThirdParcelIsRead},
    {"ParcelNavigatorOpensAFolder",
     [](Quarter& user, Answer answer) {
         user.answerFolder(answer, user.catalogueFolders());
         user.pressParcelButton("Root", "ToolbarEmpt", "openColl");
     },
     true, aThirdParcelIsRead, true},

    // --- The metrics editor's inner contours of parcel 0001 ------------------------------------
    {"MetricsEditorAddsAnInnerContour",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.catalogues());
         user.pressEditorButton("P_00001", "Kont_Add");
     },
     true, aSecondInnerContourIsRead},
    {"MetricsEditorReloadsAnInnerContour",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.catalogues());
         user.pressEditorButton("P_00001", "Kont_Open", "c1");
     },
     true, [](Quarter& user) { EXPECT_EQ(parcel(user, "P_00001").ColVn.Item(QStringLiteral("c1"))->vnSquare, 0.01); }},
    {"MetricsEditorAddsTheInnerContoursOfAFolder",
     [](Quarter& user, Answer answer) {
         user.answerFolder(answer, user.catalogueFolders());
         user.pressEditorButton("P_00001", "Kont_AddDir");
     },
     true, aSecondInnerContourIsRead, true},

    // --- Shapefiles ----------------------------------------------------------------------------
    {"ShapefileCoordinates",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.shapefiles(QStringLiteral("shp")));
         user.trigger("mnuImportSHP");
     },
     true, aThirdParcelIsRead},
    {"ShapefileProjectFolder",
     [](Quarter& user, Answer answer) {
         user.answerFolder(answer, user.shapefiles(QString()));
         user.trigger("mnuImportSHPprojFolder");
     },
     true, aThirdParcelIsRead, true},
    // The new project the import starts with stays, as File > New leaves one.
    {"ShapefileImport", [](Quarter& user, Answer answer) { importTable(user, answer, "mnuImportSHPproj"); }, false,
     aNewProjectHoldsTheRecord},
    {"ShapefileImportOfGisFields",
     [](Quarter& user, Answer answer) { importTable(user, answer, "mnuImportSHPprojNew"); }, false,
     aNewProjectHoldsTheRecord},
    {"ShapefileToIn4",
     [](Quarter& user, Answer answer) {
         frmShp* converter = user.windowOpenedBy<frmShp>("mnuKonvShpin4");
         ASSERT_NE(converter, nullptr);
         user.answerFile(answer, user.shapefiles(QStringLiteral("shp")));
         QTest::mouseClick(converter->Command1, Qt::LeftButton);
     },
     false,
     [](Quarter& user) {
         EXPECT_EQ(app().curProj, user.quarter);
         const QDir written(user.work.filePath(QStringLiteral("shp")));
         EXPECT_EQ(written.entryList({QStringLiteral("*.in4")}).size(), 1);
     }},

    // --- Workbooks ------------------------------------------------------------------------------
    {"ExcelRead", [](Quarter& user, Answer answer) { readTable(user, answer, QStringLiteral("0009"), "mnuReadExcel"); },
     true, theNewOwnerIsRead, true},
    // Parcel 0001's owner is the quarter's first.
    {"ExcelReadUpdating",
     [](Quarter& user, Answer answer) { readTable(user, answer, QStringLiteral("0001"), "mnuReadExcelUpd"); }, true,
     [](Quarter& user) { EXPECT_EQ(user.quarter->colOwners.Item(1)->NM_PibVlasn, kNewOwner); }, true},
    // A table without owners reads none, and links nothing either.
    {"OwnerNavigatorFromExcel",
     [](Quarter& user, Answer answer) {
         using namespace ExcelHeader;
         user.answerFile(answer, user.workbooks({FullName, ParcelNumber}, {kNewOwner, QStringLiteral("9")}));
         user.pressOwnerButton("from_excel");
     },
     true, theNewOwnerIsRead, true},

    // --- Other files ----------------------------------------------------------------------------
    {"GnssReceiverData",
     [](Quarter& user, Answer answer) {
         frmGNSS* form = user.windowOpenedBy<frmGNSS>("mnuGNSS");
         ASSERT_NE(form, nullptr);
         user.answerFile(answer, user.gnssFiles());
         QTest::mouseClick(form->cmdReadGNSS_XML, Qt::LeftButton);
     },
     false,
     [](Quarter&) {
         const frmGNSS* form = Quarter::shown<frmGNSS>();
         ASSERT_NE(form, nullptr);
         EXPECT_TRUE(form->cmdGNSSToWord->isEnabled());
     }},
    {"AddFile",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.in4Files());
         user.trigger("mnuFileAdd");
     },
     true, [](Quarter& user) { EXPECT_EQ(user.quarter->colPolygons.Count(), 5); }},
    {"OpenFile",
     [](Quarter& user, Answer answer) {
         user.answerFile(answer, user.in4Files());
         user.trigger("mnuFileOpen");
     },
     false, [](Quarter&) { EXPECT_EQ(app().curProj->colPolygons.Count(), 3); }},
    {"OpenFolder",
     [](Quarter& user, Answer answer) {
         user.answerFolder(answer, user.in4Folders());
         user.pressButton("ToolProj", "open");
     },
     false, [](Quarter&) { EXPECT_EQ(app().curProj->colPolygons.Count(), 3); }, true},
};

// What the user was told: the message boxes, and the GNSS window's list, where it tells of
// its reading.
QStringList toldTo(const Quarter& user)
{
    QStringList told = user.prompts.textsOf(ScriptedPrompts::Kind::Message);
    if (const frmGNSS* form = Quarter::shown<frmGNSS>())
        for (int row = 0; row < form->lstGNSS_XML->count(); ++row) told << form->lstGNSS_XML->item(row)->text();
    return told;
}

// The first lines of two texts that differ, by their number, for a failure's message.
std::string differences(const QString& before, const QString& after)
{
    const QStringList was = before.split(u'\n');
    const QStringList is = after.split(u'\n');
    constexpr qsizetype kShown = 12;  // a line put in or left out shifts all the rest
    QStringList lines;
    for (qsizetype i = 0; i < std::max(was.size(), is.size()) && lines.size() < kShown; ++i)
        if (was.value(i) != is.value(i))
            lines << QStringLiteral("line %1: %2 -> %3").arg(i + 1).arg(was.value(i).trimmed(), is.value(i).trimmed());
    return lines.join(u'\n').toStdString();
}

class CancelledCommandsChangeNothingTest : public CommandsOnAQuarter,
                                           public ::testing::WithParamInterface<std::tuple<Command, Answer>> {};

// A command cancelled, or given a file that it refuses or that holds nothing for it, leaves
// the quarter as it was: the files it would be saved as are the same to the byte, and its
// modified mark is what it was. Given a file it takes, it does its work, and marks the quarter
// modified where the work went into it.
TEST_P(CancelledCommandsChangeNothingTest, OnlyAFileTakenChangesTheQuarter)
{
    const auto& [command, answer] = GetParam();
    const Saved before = saved();
    ASSERT_FALSE(quarter->iPrModify());
    command.run(*this, answer);
    EXPECT_TRUE(prompts.allAnswersUsed()) << prompts.texts().join(u'\n').toStdString();
    // A cancel is the user's own answer; a refusal says why.
    const QStringList told = toldTo(*this);
    if (answer == Answer::Cancel) {
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    }
    if (answer == Answer::Refuse) {
        EXPECT_FALSE(told.isEmpty());
    }
    if (answer == Answer::Take) command.didItsWork(*this);
    if (answer == Answer::Take && command.takesIntoTheQuarter) {
        EXPECT_TRUE(quarter->iPrModify());
        return;
    }
    const Saved after = saved();
    EXPECT_TRUE(after.in4 == before.in4) << differences(Cp1251::decode(before.in4), Cp1251::decode(after.in4));
    EXPECT_TRUE(after.xml == before.xml) << differences(QString::fromUtf8(before.xml), QString::fromUtf8(after.xml));
    EXPECT_FALSE(quarter->iPrModify());
}

std::vector<std::tuple<Command, Answer>> cases()
{
    std::vector<std::tuple<Command, Answer>> rows;
    for (const Command& command : kCommands) {
        for (const Answer answer : {Answer::Cancel, Answer::Refuse, Answer::Take}) rows.emplace_back(command, answer);
        if (command.readsNothingToo) rows.emplace_back(command, Answer::Empty);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryCommandThatReadsAFile, CancelledCommandsChangeNothingTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<std::tuple<Command, Answer>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    CommandsOnAQuarter::nameOf(std::get<1>(info.param));
                         });

}  // namespace
