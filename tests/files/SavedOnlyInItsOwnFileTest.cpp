#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "app/gui/MainCommands.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "office/gui/frmMenegerReport.h"
#include "plan/gui/frmPlan.h"
#include "support/QuarterUser.h"
#include "support/ScriptedPrompts.h"
#include "support/TreeNodeClick.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/gui/frmPolygons.h"

// The names of this table are its own: the folder's files are compiled as one.
namespace {
namespace savedonly {

const QString kTyped = QStringLiteral("Typed12");

// A contour as a ring of points, whether or not its last point repeats the first.
QString ring(const mProj& project, const QStringList& keys)
{
    QStringList ring = keys;
    if (ring.size() > 1 && ring.first() == ring.last()) ring.removeLast();
    QStringList points;
    for (const QString& key : ring)
        if (const auto point = project.colPoints.Item_ID(key))
            points << QStringLiteral("%1 %2").arg(point->X_Full(), 0, 'f', 2).arg(point->Y_Full(), 0, 'f', 2);
    return points.join(u',');
}

// One parcel as an IN4 file carries it: number, description, contour, and its land uses'
// codes and contours.
QString parcelLine(const mProj& project, const mPolygon& parcel)
{
    QStringList uses;
    for (const QString& key : parcel.ColUgodie)
        if (const auto use = project.colUgodies.Item(key)) uses << use->CN_KodUgF6Zem + u' ' + ring(project, use->ColMetric);
    uses.sort();
    return QStringLiteral("%1 «%2» (%3) [%4]")
        .arg(parcel.SC_NomUch.toInt())
        .arg(parcel.TX_OpisUch, ring(project, parcel.ColMetric), uses.join(QStringLiteral("; ")));
}

// What an IN4 file of the project holds, to compare: every parcel a document lists, with that
// document's owners' names (a document's parcel records carry them), and the adjacent
// parcels; one line each.
std::string carried(const mProj& project)
{
    QStringList lines;
    for (const auto& document : project.colDocuments) {
        QStringList owners;
        for (const QString& key : document->LinkOwner)
            if (const auto owner = project.colOwners.Item(key)) owners << owner->NM_PibVlasn;
        owners.sort();
        for (const QString& key : document->LinkPolygon)
            if (const auto parcel = project.colPolygons.Item(key))
                lines << parcelLine(project, *parcel) + QStringLiteral(" | ") + owners.join(u',');
    }
    for (const auto& adjacent : project.colSmejnik) lines << QStringLiteral("смежник ") + adjacent->NM_PibVlasn;
    lines.sort();
    return lines.join(u'\n').toStdString();
}

// The kinds of the land uses, in the project's order; one of no kind as the tree shows it.
QString landUseKinds(const mProj& project)
{
    QStringList kinds;
    for (const auto& use : project.colUgodies) kinds << use->StrOpis;
    return kinds.join(u',');
}

// What the project holds, beside what an IN4 file holds: how many objects of each kind,
// those of no document too.
std::string held(const mProj& project)
{
    return carried(project) + QStringLiteral("\nучастков %1, владельцев %2, документов %3, угодья: %4")
                                  .arg(project.colPolygons.Count())
                                  .arg(project.colOwners.Count())
                                  .arg(project.colDocuments.Count())
                                  .arg(landUseKinds(project))
                                  .toStdString();
}

// The project the file holds; none for a file that is not there.
std::shared_ptr<mProj> readBack(const QString& path)
{
    if (!QFileInfo(path).isFile()) return std::make_shared<mProj>(nullptr);
    LoadingIn4::Options options = ReaderOptions::in4();
    options.context = nullptr;
    return LoadingIn4().OpenIn4(path, options).project;
}

std::string carriedInFile(const QString& path)
{
    const std::shared_ptr<mProj> read = readBack(path);
    return read ? carried(*read) : std::string("не читается");
}

std::string heldInFile(const QString& path)
{
    const std::shared_ptr<mProj> read = readBack(path);
    return read ? held(*read) : std::string("не читается");
}

QString kindsInFile(const QString& path)
{
    const std::shared_ptr<mProj> read = readBack(path);
    return read ? landUseKinds(*read) : QStringLiteral("не читается");
}

// What a save told of the objects, or the land uses' kinds, its file leaves out.
QStringList toldLeftOut(const ScriptedPrompts& prompts)
{
    QStringList told;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Kind::Message && shown.icon == Prompts::Icon::Warning)
            for (const QString& line : shown.text.split(u'\n'))
                if (line.startsWith(QStringLiteral("Не записаны")) || line.startsWith(QStringLiteral("Вид угодий")))
                    told << line;
    return told;
}

// What a command does to the project current at its end.
enum class Change {
    None,        // nothing: it writes another file, or the user cancelled it
    Carried,     // what an IN4 file holds
    NotCarried,  // what no IN4 file holds (an owner or a parcel of no document, a lease without values)
    Written,     // it writes the project's own file, with a value typed before
};

// A command that writes another file, or changes the project without saving it, reached as
// the user reaches it.
struct Command {
    const char* name;
    // Whether a second file, other.in4, is open behind the quarter.
    bool twoFiles;
    // What the user did before, and saved (or nothing when null).
    void (*prepare)(QuarterUser&);
    void (*run)(QuarterUser&);
    Change change;
    // Whether what the command leaves in the project is more than its file can hold, as
    // what no file holds always is: the save then names it.
    bool leavesOut = change == Change::NotCarried;
};

void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

// How the user ends: closing the main window (answering "Да" to every save question asked),
// or Ctrl+S and then the close.
enum class Finish { Close, CtrlS };

frmLandOwner* ownerNavigator(QuarterUser& user)
{
    return user.window->findChild<frmLandOwner*>();
}

frmPolygons* parcelNavigator(QuarterUser& user)
{
    return user.window->findChild<frmPolygons*>();
}

// The navigators shown, as "Связи" shows them.
void showNavigators(QuarterUser& user)
{
    user.commands->commands().action(QStringLiteral("mnuViewTools"), 0)->trigger();
    QCoreApplication::processEvents();
}

// The attribute pane shown again, as "Ввод Данных" shows it.
void showPane(QuarterUser& user)
{
    user.commands->commands().action(QStringLiteral("mnuViewTools"), 1)->trigger();
    QCoreApplication::processEvents();
}

// The button of that key on the toolbar, clicked with the mouse.
void press(QToolBar* toolbar, const char* key)
{
    ASSERT_NE(toolbar, nullptr) << key;
    QAction* action = toolbar->findChild<QAction*>(QLatin1String(key));
    ASSERT_NE(action, nullptr) << key;
    QWidget* button = toolbar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << key;
    ASSERT_TRUE(button->isVisible()) << key;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void pressOwnerButton(QuarterUser& user, const char* ownerName, const char* key)
{
    showNavigators(user);
    frmLandOwner* owners = ownerNavigator(user);
    ASSERT_NE(owners, nullptr);
    if (ownerName) {
        const QList<QListWidgetItem*> items = owners->list()->findItems(QString::fromUtf8(ownerName), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << ownerName;
        owners->list()->setCurrentItem(items.first());
    }
    press(owners->toolbar(), key);
}

// The parcel navigator's node of that key clicked, then the button of its toolbar.
void pressParcelButton(QuarterUser& user, const char* node, const char* toolbar, const char* key)
{
    showNavigators(user);
    user.clickNode(user.navigator(), QString::fromLatin1(node));
    press(parcelNavigator(user)->toolbar(QString::fromLatin1(toolbar)), key);
}

// The object tree's node of that key clicked, then its toolbar's "Удалить".
void deleteInTree(QuarterUser& user, const char* key)
{
    user.clickNode(user.tree(), QString::fromLatin1(key));
    user.pressButton("ToolTreStyle", "del_all");
}

// The table's preparations save what they change, so that the command starts from a project
// its file holds.
void save(QuarterUser& user)
{
    user.keys(Qt::Key_S);
}

// Parcel 12 gets a land use, U_00001.
void landUseOn12(QuarterUser& user)
{
    pressParcelButton(user, "P_00001", "ToolbarPoly", "add_ug");
    save(user);
    showPane(user);
}

// Document D_00002 lists the object too.
void coListed(QuarterUser& user, const char* key)
{
    const QString object = QString::fromLatin1(key);
    const auto document = app().curProj->colDocuments.Item(QStringLiteral("D_00002"));
    (object.startsWith(u'O') ? document->LinkOwner : document->LinkPolygon).Add(object, object);
    app().curProj->setIPrModify(true);
    save(user);
}

// The quarter's parcels written into the exchange table, in the layout of the program.
void workbookWritten(QuarterUser& user)
{
    user.tableCreated();
    user.tableWritten();
}

// The catalogue of parcel 12's contour, beside the quarter.
QString catalogue(QuarterUser& user)
{
    return user.copied(QStringLiteral("zvk/m12d5.zvk"), QStringLiteral("m12d5.zvk"));
}

// The base takes a project of one parcel: parcels 13 and 14 deleted in the tree, each with
// its document and owner, and the project saved.
void oneParcelLeft(QuarterUser& user)
{
    for (const char* key : {"P_00002", "P_00003"}) {
        user.prompts.answer(Prompts::Answer::Yes);
        deleteInTree(user, key);
    }
    save(user);
}

// Parcel 13 chosen in the object tree, which selects it in the plan, and Delete pressed in
// the plan window, shown by "План" unless it is on show already.
void deleteInPlan(QuarterUser& user)
{
    QAction* shown = user.commands->commands().action(QStringLiteral("mnuViewToolsAdd"), 0);
    if (!shown->isChecked()) shown->trigger();
    QCoreApplication::processEvents();
    auto* plan = user.window->findChild<frmPlan*>();
    ASSERT_NE(plan, nullptr);
    user.clickNode(user.tree(), QStringLiteral("P_00002"));
    ASSERT_TRUE(app().curProj->colPolygons.Item(QStringLiteral("P_00002"))->mSelected());
    user.prompts.answer(Prompts::Answer::Yes);
    QTest::keyClick(plan, Qt::Key_Delete);
    QCoreApplication::processEvents();
}

// A folder beside the quarter that holds no catalogue.
QString folderWithoutCatalogues(QuarterUser& user)
{
    const QString folder = user.work.filePath(QStringLiteral("пусто"));
    QDir().mkpath(folder);
    return folder;
}

frmMenegerReport* reportManager()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmMenegerReport*>(top)) return found;
    return nullptr;
}

const Command kCommands[] = {
    // --- Writing another file -------------------------------------------------------------
    {"AllFilesToXml", true, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);  // the parcels three_parcels.xml leaves out
         user.prompts.answer(Prompts::Answer::Yes);  // those other.xml leaves out
         user.trigger("saveAllxml");
     },
     Change::None},
    {"StateActsOfAllFiles", true, nullptr, [](QuarterUser& user) { user.commands->commands().run(QStringLiteral("allga")); },
     Change::None},
    {"StateActGathering", false, nullptr, [](QuarterUser& user) { user.trigger("mnuLoadAutomat"); }, Change::None},
    {"StateActFromTheReportManager", false, nullptr,
     [](QuarterUser& user) {
         user.clickNode(user.tree(), QStringLiteral("P_00001"));
         user.trigger("mnuGa");
         app().settings.SnapPlan = true;  // no sheet template: the act says so and asks for nothing
         const QPointer<frmMenegerReport> manager = reportManager();
         ASSERT_NE(manager, nullptr);
         QTest::mouseClick(manager->cmdOK, Qt::LeftButton);
         QCoreApplication::processEvents();
         if (manager) manager->close();
     },
     Change::None},
    {"SplitByParcels", false, nullptr, [](QuarterUser& user) { user.trigger("mnuSplit"); }, Change::None},
    {"CadExport", false, nullptr, [](QuarterUser& user) { user.trigger("mnuAcadexp"); }, Change::None},
    {"WordFill", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(QuarterUser::templateOf("docx"));
         user.trigger("mnuToWord");
     },
     Change::None},
    {"WriterFill", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(QuarterUser::templateOf("odt"));
         user.trigger("mnuToWriter");
     },
     Change::None},
    {"RegistrationCard", false, nullptr, [](QuarterUser& user) { user.keys(Qt::Key_K); }, Change::None},
    {"ExcelTable", false, nullptr, [](QuarterUser& user) { user.tableCreated(); }, Change::None},
    {"ExcelWrite", false, [](QuarterUser& user) { user.tableCreated(); }, [](QuarterUser& user) { user.tableWritten(); },
     Change::None},
    {"OwnerNavigatorToExcel", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.workbook());
         pressOwnerButton(user, nullptr, "to_excel");
     },
     Change::None},
    {"ParcelNavigatorSavesAParcelsCatalogue", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.work.filePath(QStringLiteral("12.zvk")));
         pressParcelButton(user, "P_00001", "ToolbarPoly", "save_metr");
     },
     Change::None},
    {"ParcelNavigatorSavesEveryCatalogue", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerText(user.work.path());
         pressParcelButton(user, "Root", "ToolbarEmpt", "saveColl");
     },
     Change::None},
    {"ParcelNavigatorSavesALandUsesCatalogue", false, landUseOn12,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.work.filePath(QStringLiteral("u.zvk")));
         pressParcelButton(user, "U_00001", "ToolbarUg", "save_metr");
     },
     Change::None},

    // --- Cancelled, or reading nothing ----------------------------------------------------
    {"ShapefileCoordinatesCancelled", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerCancel();
         user.trigger("mnuImportSHP");
     },
     Change::None},
    // The new project the import made stays, as File > New leaves one.
    {"ShapefileImportCancelled", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerCancel();
         user.trigger("mnuImportSHPproj");
     },
     Change::None},
    {"ParcelNavigatorOpensAFolderWithoutCatalogues", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerText(folderWithoutCatalogues(user));
         pressParcelButton(user, "Root", "ToolbarEmpt", "openColl");
     },
     Change::None},

    // --- Writing the project's own file ---------------------------------------------------
    {"SaveInTheBase", false, oneParcelLeft, [](QuarterUser& user) { user.pressButton("ToolBase", "savebase"); },
     Change::Written},

    // --- Changing the project -------------------------------------------------------------
    // The added file's parcel has a land use, which comes with its kind as from a file opened.
    {"AddFile", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.copied(QStringLiteral("in4/example.in4"), QStringLiteral("added.in4")));
         user.trigger("mnuFileAdd");
     },
     Change::Carried},
    {"UnionOfAllFiles", false, nullptr, [](QuarterUser& user) { user.trigger("mnuUnion"); }, Change::Carried},
    {"ShapefileCoordinates", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.shapefile().replace(QStringLiteral(".dbf"), QStringLiteral(".shp")));
         user.trigger("mnuImportSHP");
     },
     Change::NotCarried},
    {"ShapefileImport", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.shapefile());
         user.trigger("mnuImportSHPproj");
     },
     Change::Carried},
    {"ShapefileImportOfGisFields", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.shapefile());
         user.trigger("mnuImportSHPprojNew");
     },
     Change::Carried},
    {"ExcelRead", false, workbookWritten,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.workbook());
         user.prompts.answerText(QStringLiteral("2"));
         user.trigger("mnuReadExcel");
     },
     Change::Carried},
    // The table holds parcel 12's description as opened; the project, another one, saved.
    {"ExcelReadUpdating", false,
     [](QuarterUser& user) {
         workbookWritten(user);
         user.clickNode(user.tree(), QStringLiteral("P_00001"));
         user.typeDescription(QStringLiteral("Changed"));
         save(user);
     },
     [](QuarterUser& user) {
         user.prompts.answerFile(user.workbook());
         user.prompts.answerText(QStringLiteral("2"));
         user.trigger("mnuReadExcelUpd");
     },
     Change::Carried},
    {"OwnerNavigatorAddsAnOwner", false, nullptr, [](QuarterUser& user) { pressOwnerButton(user, nullptr, "add_own"); },
     Change::NotCarried},
    {"OwnerNavigatorDeletesAnOwner", false, nullptr,
     [](QuarterUser& user) { pressOwnerButton(user, "Іванов Іван Іванович", "del_own"); }, Change::Carried},
    {"OwnerNavigatorFromExcel", false,
     [](QuarterUser& user) {
         user.prompts.answerFile(user.workbook());
         pressOwnerButton(user, nullptr, "to_excel");
     },
     [](QuarterUser& user) {
         user.prompts.answerFile(user.workbook());
         pressOwnerButton(user, nullptr, "from_excel");
     },
     Change::NotCarried},
    {"OwnerNavigatorMovesAnOwnerToADocument", false, nullptr,
     [](QuarterUser& user) {
         user.clickNode(user.tree(), QStringLiteral("D_00001"));
         pressOwnerButton(user, "Сидоренко Ольга Петрівна", "move_to_doc");
     },
     Change::Carried},
    {"ParcelNavigatorAddsAParcel", false, nullptr,
     [](QuarterUser& user) { pressParcelButton(user, "Root", "ToolbarEmpt", "pol_add"); }, Change::NotCarried},
    {"ParcelNavigatorOpensAParcel", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(catalogue(user));
         pressParcelButton(user, "Root", "ToolbarEmpt", "openUch");
     },
     Change::NotCarried},
    {"ParcelNavigatorOpensEveryCatalogueOfAFolder", false, nullptr,
     [](QuarterUser& user) {
         catalogue(user);
         user.prompts.answerText(user.work.path());
         pressParcelButton(user, "Root", "ToolbarEmpt", "openColl");
     },
     Change::NotCarried},
    // Parcel 13 is its document's only parcel: the document and its owner go with it.
    {"ParcelNavigatorDeletesADocumentsOnlyParcel", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         pressParcelButton(user, "P_00002", "ToolbarPoly", "del_uch");
     },
     Change::Carried},
    // Chosen as itself, parcel 12 leaves both documents, and the one it leaves empty goes.
    {"ParcelNavigatorDeletesACoListedParcel", false, [](QuarterUser& user) { coListed(user, "P_00001"); },
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         pressParcelButton(user, "P_00001", "ToolbarPoly", "del_uch");
     },
     Change::Carried},
    {"ParcelNavigatorAddsALandUse", false, nullptr,
     [](QuarterUser& user) { pressParcelButton(user, "P_00001", "ToolbarPoly", "add_ug"); }, Change::Carried},
    {"ParcelNavigatorOpensALandUse", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(catalogue(user));
         pressParcelButton(user, "P_00001", "ToolbarPoly", "open_ug");
     },
     Change::Carried},
    {"ParcelNavigatorReadsNewCoordinates", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answerFile(catalogue(user));
         pressParcelButton(user, "P_00001", "ToolbarPoly", "new_metr");
     },
     Change::Carried},
    // Document D_00001 and its owner stay without a parcel: the save names them.
    {"ParcelNavigatorMovesAParcelToADocument", false, nullptr,
     [](QuarterUser& user) {
         user.clickNode(user.tree(), QStringLiteral("D_00002"));
         pressParcelButton(user, "P_00001", "ToolbarPoly", "move_to_doc");
     },
     Change::Carried, true},
    {"ParcelNavigatorDeletesALandUse", false, landUseOn12,
     [](QuarterUser& user) { pressParcelButton(user, "U_00001", "ToolbarUg", "del_ug"); }, Change::Carried},
    {"ParcelNavigatorChangesALandUsesKind", false, landUseOn12,
     [](QuarterUser& user) { pressParcelButton(user, "U_00001", "ToolbarUg", "cha_tip"); }, Change::NotCarried},
    {"ParcelNavigatorReadsALandUsesCoordinates", false, landUseOn12,
     [](QuarterUser& user) {
         user.prompts.answerFile(catalogue(user));
         pressParcelButton(user, "U_00001", "ToolbarUg", "new_metr");
     },
     Change::Carried},
    {"TreeDeletesADocument", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         deleteInTree(user, "D_00002");
     },
     Change::Carried},
    {"TreeDeletesAnOwner", false, nullptr, [](QuarterUser& user) { deleteInTree(user, "O_00001"); }, Change::Carried},
    {"TreeDeletesACoListedOwnerFromOneDocument", false, [](QuarterUser& user) { coListed(user, "O_00001"); },
     [](QuarterUser& user) { deleteInTree(user, "O_00001"); }, Change::Carried},
    {"TreeDeletesADocumentsOnlyParcel", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         deleteInTree(user, "P_00001");
     },
     Change::Carried},
    {"TreeDeletesACoListedParcelFromOneDocument", false, [](QuarterUser& user) { coListed(user, "P_00001"); },
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         deleteInTree(user, "P_00001");
     },
     Change::Carried},
    {"TreeDeletesALandUse", false, landUseOn12, [](QuarterUser& user) { deleteInTree(user, "U_00001"); }, Change::Carried},
    {"PlanDeletesADocumentsOnlyParcel", false, nullptr, deleteInPlan, Change::Carried},
    {"EditDeletesEveryParcel", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.trigger("mnuEditDelAllPoly");
     },
     Change::Carried},
    {"EditDeletesEveryDocument", false, nullptr,
     [](QuarterUser& user) {
         user.prompts.answer(Prompts::Answer::Yes);
         user.trigger("mnuEditDelAllDoc");
     },
     Change::Carried},
    {"EditDeletesEveryOwner", false, nullptr, [](QuarterUser& user) { user.trigger("mnuEditDelAllPiple"); },
     Change::Carried},
    {"TreeDeletesAnAdjacentParcel", false,
     [](QuarterUser& user) {
         user.pressButton("ToolTreStyle", "add_smej");
         app().curProj->colSmejnik.Item(QStringLiteral("S_00001"))->NM_PibVlasn = QStringLiteral("Сусід");
         save(user);
     },
     [](QuarterUser& user) { deleteInTree(user, "S_00001"); }, Change::Carried},
};

class SavedOnlyInItsOwnFileTest : public QuarterUser,
                                  public ::testing::WithParamInterface<std::tuple<Command, bool, Finish>> {
protected:
    // Every open project, in the file navigator's order.
    static std::vector<std::shared_ptr<mProj>> openProjects()
    {
        std::vector<std::shared_ptr<mProj>> projects;
        for (const auto& project : *app().colProjs) projects.push_back(project);
        return projects;
    }
    // The file each project is saved as when it has none of its own yet.
    QString newFile(const mProj& project) const
    {
        return work.filePath(QStringLiteral("saved-%1.in4").arg(project.p_Id));
    }
    // The save questions the close asks, by the files they name; each answered "Да", with the
    // new file of a project that has none.
    QStringList closeAnsweringYes(const std::vector<std::shared_ptr<mProj>>& asked)
    {
        prompts.clear();
        for (const auto& project : asked) {
            prompts.answer(Prompts::Answer::Yes);
            if (project->iFullFileName().contains(QStringLiteral("новый.in4"))) prompts.answerFile(newFile(*project));
        }
        window->close();
        QStringList files;
        for (const QString& text : prompts.texts())
            if (text.startsWith(QStringLiteral("Сохранить изменения ?"))) files << text.section(u'\n', 1);
        return files;
    }
};

// After each command the project it changed, and the one a value was typed into just before,
// hold what their files lack; a project the command only read holds nothing its file lacks,
// whatever other file it wrote. The close asks about exactly the projects that hold what their
// files lack, and "Да" writes it all; Ctrl+S writes the current one, whose file then holds all
// the project holds or the save said what it left out, and the close then asks about the
// others only.
TEST_P(SavedOnlyInItsOwnFileTest, TheCloseAsksExactlyWhenTheProjectsFileLacksWhatItHolds)
{
    const auto& [command, edited, finish] = GetParam();
    const std::shared_ptr<mProj> quarter = app().curProj;
    if (command.twoFiles) {
        prompts.answerFile(copied(QStringLiteral("in4/two_documents.in4"), QStringLiteral("other.in4")));
        keys(Qt::Key_O);
        showInNavigator(QStringLiteral("three_parcels.in4"));
    }
    if (command.prepare) command.prepare(*this);
    ASSERT_TRUE(prompts.allAnswersUsed()) << prompts.texts().join(u'\n').toStdString();
    for (const auto& project : openProjects()) ASSERT_FALSE(project->iPrModify()) << project->iFileName.toStdString();
    // The user starts from parcel 12, and may type into its description.
    clickNode(tree(), QStringLiteral("P_00001"));
    if (edited) typeDescription(kTyped);
    prompts.clear();
    command.run(*this);
    EXPECT_TRUE(prompts.allAnswersUsed()) << prompts.texts().join(u'\n').toStdString();

    // A pass over the open files makes the project current before it current again.
    if (command.twoFiles) {
        EXPECT_EQ(app().curProj, quarter);
    }
    const std::shared_ptr<mProj> current = app().curProj;
    std::vector<std::shared_ptr<mProj>> lacking;
    for (const auto& project : openProjects()) {
        SCOPED_TRACE(project->iFileName.toStdString());
        const bool written = command.change == Change::Written && project == current;
        const bool typedInto = edited && project == quarter && !written;
        const bool changed = command.change != Change::None && project == current && !written;
        EXPECT_EQ(project->iPrModify(), typedInto || changed);
        // What the file lacks: what a save carries, or an object it cannot hold alone.
        const QString file = project->iFullFileName();
        const bool differs = typedInto || (changed && command.change == Change::Carried);
        EXPECT_EQ(carried(*project) != carriedInFile(file), differs) << held(*project) << "\n--- the file:\n" << heldInFile(file);
        EXPECT_EQ(held(*project) != heldInFile(file), typedInto || changed) << held(*project) << "\n--- the file:\n" << heldInFile(file);
        if (typedInto || changed) lacking.push_back(project);
    }

    if (finish == Finish::CtrlS) {
        backToTheMainWindow();
        prompts.clear();
        if (current->iFullFileName().contains(QStringLiteral("новый.in4"))) prompts.answerFile(newFile(*current));
        keys(Qt::Key_S);
        EXPECT_FALSE(current->iPrModify());
        EXPECT_EQ(carriedInFile(current->iFullFileName()), carried(*current));
        // The save names what its file leaves out, and the land uses come back with their kinds
        // unless it named those.
        const QStringList told = toldLeftOut(prompts);
        EXPECT_EQ(!told.isEmpty(), command.leavesOut) << told.join(u'\n').toStdString();
        if (told.filter(QStringLiteral("Вид угодий")).isEmpty()) {
            EXPECT_EQ(kindsInFile(current->iFullFileName()).toStdString(), landUseKinds(*current).toStdString());
        }
        std::erase(lacking, current);
    }
    std::vector<std::string> held;
    QStringList expected;
    for (const auto& project : lacking) {
        held.push_back(carried(*project));
        expected << project->iFullFileName();
    }
    EXPECT_EQ(closeAnsweringYes(lacking).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    for (std::size_t i = 0; i < lacking.size(); ++i)
        EXPECT_EQ(carriedInFile(lacking[i]->iFullFileName()), held[i]) << lacking[i]->iFileName.toStdString();
    if (edited) {
        EXPECT_EQ(savedDescriptions().value(QStringLiteral("0012")).toStdString(), kTyped.toStdString());
    }
}

// A command that changes the project runs without a value typed before; one that only writes
// a file runs both ways.
std::vector<std::tuple<Command, bool, Finish>> cases()
{
    std::vector<std::tuple<Command, bool, Finish>> all;
    for (const Command& command : kCommands)
        for (const bool edited : {false, true})
            if (!edited || command.change == Change::None || command.change == Change::Written)
                for (const Finish finish : {Finish::Close, Finish::CtrlS}) all.emplace_back(command, edited, finish);
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, SavedOnlyInItsOwnFileTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<std::tuple<Command, bool, Finish>>& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Typed" : "") +
                                    (std::get<2>(info.param) == Finish::Close ? "_Close" : "_CtrlS");
                         });

// Marking a project unchanged is the project's own, after a write of its file
// (mProj::markWritten): no other source clears the modified state.
TEST(SavedOnlyInItsOwnFileScanTest, NoSourceButTheProjectMarksItUnchanged)
{
    const QString sources = QStringLiteral(SARTOL_TEST_DATA "/../../src");
    const QRegularExpression clearing(QStringLiteral(R"(setIPrModify\(\s*false)"));
    QStringList clearingLines;
    for (QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile source(path);
        if (path.endsWith(QLatin1String("model/mProj.cpp")) || !source.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> lines = source.readAll().split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (clearing.match(QString::fromUtf8(lines[i])).hasMatch())
                clearingLines << QStringLiteral("%1:%2").arg(QDir(sources).relativeFilePath(path)).arg(i + 1);
    }
    EXPECT_TRUE(clearingLines.isEmpty()) << clearingLines.join(u'\n').toStdString();
}

}  // namespace savedonly
}  // namespace
