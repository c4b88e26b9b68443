#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "CamelCased.h"
#include "SchemaToldMatch.h"
#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "base/BaseShared.h"
#include "base/clsMenBase.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/xml/LoadingXML.h"
#include "geometry/gui/frmMetrics.h"
#include "geometry/gui/MetricsGrid.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "shell/gui/InitMain.h"
#include "support/BaseFixture.h"
#include "support/TreeNodeClick.h"
#include "support/XmlLeaves.h"

// The test's own names, apart from those of the folder's other tests in one unit.
namespace removed_points {
namespace {

// The complete quarter's file opened as the user opens it, the points of its objects removed
// by a command of the program, and the project written by each command that writes a file.
// Every line a written XML file names is one it holds, drawn through its object's own points:
// an object whose points went has no boundary, and the save's warning names it.
class RemovedPointsSaveTest : public BaseFixture {
public:
    using BaseFixture::prompts;
    using BaseFixture::work;

    QString quarter;
    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;

    static inline const QString kFixture = QStringLiteral("xmlsave/complete.xml");
    static QString fixture() { return QStringLiteral(SARTOL_TEST_DATA "/") + kFixture; }

    std::shared_ptr<mProj> project() const { return app().curProj; }

    void trigger(const QString& item)
    {
        QAction* action = commands->commands().action(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
        QCoreApplication::processEvents();
    }

    // The metrics editor, open on the object clicked in the object tree.
    frmMetrics& editorOn(const QString& node)
    {
        auto* editor = window->findChild<frmMetrics*>();
        if (!editor->isOpen()) commands->commands().action(QStringLiteral("mnuViewToolsAdd"), 5)->trigger();
        EXPECT_TRUE(TreeNodeClick::click(*window->findChild<QTreeWidget*>(QStringLiteral("TreUni")), node))
            << node.toStdString();
        return *editor;
    }

    // The point of that row of the editor's grid deleted with its button.
    static void deletePoint(frmMetrics& editor, int row)
    {
        editor.mGrid()->setCursor(row, 1);
        editor.button(QStringLiteral("delpoint"))->trigger();
    }
    // Every point of the contour the editor shows deleted, one by one.
    static void deleteEveryPoint(frmMetrics& editor)
    {
        for (int guard = 0; !editor.colKoord()->isEmpty() && guard < 100; ++guard) deletePoint(editor, 1);
        EXPECT_TRUE(editor.colKoord()->isEmpty());
    }

protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        window = Init::Main({"sartol"});
        app().settings.autoUpdate = false;
        app().settings.PathBase = basePath;
        app().baseFolder = baseFolder.path();
        ASSERT_TRUE(menBase().CheckBase(basePath));
        commands = window->findChild<MainCommands*>();
        ASSERT_NE(commands, nullptr);
        quarter = copyFixture(kFixture, QStringLiteral("quarter.xml"));
        prompts.answerFile(quarter);
        trigger(QStringLiteral("mnuFileOpen"));
        ASSERT_TRUE(project());
        prompts.clear();
    }
    void TearDown() override
    {
        window.reset();
        app().colProjs.reset();
        app().curProj.reset();
        BaseFixture::TearDown();
    }
};

using Fixture = RemovedPointsSaveTest;

// The points an object runs through, each once, whatever their order; "" for none.
QString figureOf(QStringList points)
{
    points.removeDuplicates();
    points.sort();
    return points.join(QString());
}

// The same of what a boundary draws (XmlLeaves), its points "(X Y)" one after another.
QString figureOfDrawn(const QString& drawn)
{
    static const QRegularExpression point(QStringLiteral("\\([^)]*\\)"));
    QStringList points;
    for (const QRegularExpressionMatch& each : point.globalMatch(drawn)) points << each.captured();
    return figureOf(points);
}

// The figures of the objects of each kind, in order of text; a kind whose objects may go
// away with their points ("hole") lists only the figures that are there.
using Figures = std::map<std::string, QStringList>;

void add(Figures& figures, const std::string& kind, const QString& figure)
{
    if (kind == "hole" && figure.isEmpty()) return;
    figures[kind] << figure;
}

void sortAll(Figures& figures)
{
    for (auto& [kind, list] : figures) list.sort();
}

// --- What the project holds ---

QString figureOf(const mProj& project, const QStringList& keys)
{
    // As the file gives a point: its northing "X", then its easting "Y".
    QStringList points;
    for (const QString& key : keys)
        if (const auto point = project.colPoints.Item_ID(key))
            points << QStringLiteral("(%1 %2)")
                          .arg(QString::number(point->Y_Full(), 'g', 15), QString::number(point->X_Full(), 'g', 15));
    return figureOf(points);
}

std::string kindOf(const mUgodie& landUse)
{
    if (landUse.StrOpis == mUgodie::kLease) return "lease";
    if (landUse.StrOpis == mUgodie::kSublease) return "sublease";
    if (landUse.StrOpis == mUgodie::kRestriction) return "restriction";
    return "land use";
}

// IN4 has no inner contours: a file of it is compared without them.
Figures figuresOf(const mProj& project, bool withHoles = true)
{
    Figures figures;
    for (const auto& parcel : project.colPolygons) {
        add(figures, "parcel", figureOf(project, parcel->ColMetric));
        if (withHoles)
            for (const auto& hole : parcel->ColVn) add(figures, "hole", figureOf(project, hole->ColMetric));
    }
    for (const auto& landUse : project.colUgodies) add(figures, kindOf(*landUse), figureOf(project, landUse->ColMetric));
    for (const auto& adjacent : project.colSmejnik) add(figures, "neighbour", figureOf(project, adjacent->ColMetric));
    sortAll(figures);
    return figures;
}

// --- What a written XML file draws ---

// The blocks of each kind and where their own boundary's lines stand in them.
struct Blocks {
    const char* kind;
    const char* blocks;
    const char* lines;
};
const Blocks kObjects[] = {
    {"parcel", "//Parcels/ParcelInfo", "ParcelMetricInfo/Externals/Boundary/Lines"},
    {"hole", "//Parcels/ParcelInfo/ParcelMetricInfo/Externals/Internals/Boundary", "Lines"},
    {"land use", "//LandsParcel/LandParcelInfo", "MetricInfo/Externals/Boundary/Lines"},
    {"lease", "//Leases/LeaseInfo", "Externals/Boundary/Lines"},
    {"sublease", "//Subleases/SubleaseInfo", ".//Externals/Boundary/Lines"},
    {"restriction", "//Restrictions/RestrictionInfo", "Externals/Boundary/Lines"},
    {"neighbour", "//AdjacentUnits/AdjacentUnitInfo", "AdjacentBoundary/Lines"},
};
// The quarter's outline, which no object is drawn from: the file's, whatever an object loses.
const Blocks kQuarter[] = {
    {"quarter", "//CadastralQuarters/CadastralQuarterInfo", "Externals/Boundary/Lines"},
    {"quarter's hole", "//CadastralQuarters/CadastralQuarterInfo", "Externals/Internals/Boundary/Lines"},
};

Figures figuresOf(const XmlLeaves& file, std::span<const Blocks> kinds = kObjects)
{
    Figures figures;
    for (const Blocks& kind : kinds)
        for (const QString& drawn : file.drawnIn(QLatin1String(kind.blocks), QLatin1String(kind.lines)))
            add(figures, kind.kind, figureOfDrawn(drawn));
    sortAll(figures);
    return figures;
}

// --- The commands that remove points ---

// What the save's warning that the file will not pass the schema names, item by item.
struct Removal {
    std::string what;
    std::function<void(Fixture&)> remove;
    QStringList schemaTold;
};

const QString kNoPoint = QStringLiteral(" (нет ни одной точки границы)");
const QString kNeighbour = QStringLiteral("смежник 3222486201:01:012:0002");
const QString kNeighbourLacks = QStringLiteral(": AdjacentUnits/AdjacentUnitInfo — нет AdjacentBoundary") + kNoPoint;
const QString kParcelLacks =
    QStringLiteral("участок 0001: ParcelMetricInfo/Externals — нет Boundary (у участка нет ни одной точки границы)");
const QString kLandUseLacks = QStringLiteral("угодье 1: MetricInfo/Externals — нет Boundary") + kNoPoint;
const QString kLeaseLacks = QStringLiteral("аренда «ТОВ Орендар»: LeaseInfo/Externals — нет Boundary") + kNoPoint;
const QString kSubleaseLacks =
    QStringLiteral("субаренда «Сидоренко Сидір Петрович»: SubleaseInfo/Externals — нет Boundary") + kNoPoint;
const QString kRestrictionLacks = QStringLiteral("ограничение 01.01: RestrictionInfo/Externals — нет Boundary") + kNoPoint;

// The metrics editor on the object of that node, every point of its contour deleted (or
// what edit does); for a hole, on the parcel's first inner contour chosen in the editor's list.
Removal inEditor(const std::string& what, std::function<QString(const mProj&)> node, const QStringList& schemaTold,
                 bool hole = false, std::function<void(frmMetrics&)> edit = Fixture::deleteEveryPoint)
{
    return {"the metrics editor " + what,
            [node, hole, edit](Fixture& t) {
                frmMetrics& editor = t.editorOn(node(*t.project()));
                if (hole) {
                    QTreeWidgetItem* first = editor.lstKont()->topLevelItem(0);
                    ASSERT_NE(first, nullptr);
                    editor.lstKont()->setCurrentItem(first);
                    emit editor.lstKont()->itemClicked(first, 0);
                }
                edit(editor);
            },
            schemaTold};
}

QString landUseOf(const mProj& project, const QString& kind)
{
    for (const auto& landUse : project.colUgodies)
        if (landUse->StrOpis == kind) return landUse->Ug_ID;
    return {};
}

std::vector<Removal> removals()
{
    const auto parcel = [](const mProj& p) { return p.colPolygons.Item(1)->Pol_ID; };
    const auto landUse = [](const QString& kind) { return [kind](const mProj& p) { return landUseOf(p, kind); }; };
    return {
        // "Очистить метрику смежников" and "Удалить все точки в объектах".
        {"Edit clears the neighbours metric", [](Fixture& t) { t.trigger(QStringLiteral("mnuCleareMetricSmejnikov")); },
         {kNeighbour + QStringLiteral(", ") + kNeighbour + kNeighbourLacks}},
        {"Edit deletes all points in objects", [](Fixture& t) { t.trigger(QStringLiteral("mnuDelAllPoints")); },
         {kParcelLacks, kLeaseLacks, kSubleaseLacks, kRestrictionLacks, kLandUseLacks,
          kNeighbour + QStringLiteral(", ") + kNeighbour + kNeighbourLacks}},
        inEditor("empties the parcel outline", parcel, {kParcelLacks}),
        inEditor("empties the parcel inner contour", parcel, {}, true),
        inEditor("empties the land use", landUse(mUgodie::kLandUse), {kLandUseLacks}),
        inEditor("empties the lease", landUse(mUgodie::kLease), {kLeaseLacks}),
        inEditor("empties the sublease", landUse(mUgodie::kSublease), {kSubleaseLacks}),
        inEditor("empties the restriction", landUse(mUgodie::kRestriction), {kRestrictionLacks}),
        inEditor("empties the first neighbour", [](const mProj& p) { return p.colSmejnik.Item(1)->Smj_ID; },
                 {kNeighbour + kNeighbourLacks}),
        // A ring of four corners left a triangle.
        inEditor("deletes a corner of the lease", landUse(mUgodie::kLease), {}, false,
                 [](frmMetrics& editor) { Fixture::deletePoint(editor, 2); }),
    };
}

// --- The commands that write the project ---

enum class Format { Xml, In4 };

struct Writer {
    std::string what;
    Format format;
    // The file written.
    std::function<QString(Fixture&)> write;
};

QString savedAs(Fixture& t, const QString& name)
{
    const QString target = QFileInfo(t.quarter).dir().filePath(name);
    t.prompts.answerFile(target);
    t.trigger(QStringLiteral("mnuFileSaveAs"));
    return target;
}

const Writer kWriters[] = {
    {"File Save", Format::Xml,
     [](Fixture& t) {
         t.trigger(QStringLiteral("mnuFileSave"));
         return t.quarter;
     }},
    {"Save As", Format::Xml, [](Fixture& t) { return savedAs(t, QStringLiteral("saved_as.xml")); }},
    {"all files to XML", Format::Xml,
     [](Fixture& t) {
         t.prompts.answer(Prompts::Answer::Yes);
         t.trigger(QStringLiteral("saveAllxml"));
         return t.quarter;
     }},
    {"the base save", Format::Xml,
     [](Fixture& t) {
         t.commands->commands().button(QStringLiteral("ToolBase"), QStringLiteral("savebase"))->trigger();
         QCoreApplication::processEvents();
         return t.quarter;
     }},
    {"Save As IN4", Format::In4, [](Fixture& t) { return savedAs(t, QStringLiteral("saved_as.in4")); }},
};

struct Row {
    Removal removal;
    Writer writer;
};

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Removal& removal : removals())
        for (const Writer& writer : kWriters) all.push_back({removal, writer});
    return all;
}

class RemovedPointsRows : public Fixture, public ::testing::WithParamInterface<Row> {};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.removal.what << ", " << row.writer.what;
}

std::string shown(const Figures& figures)
{
    QStringList lines;
    for (const auto& [kind, list] : figures) lines << QString::fromStdString(kind) + u'=' + list.join(u'|');
    return lines.join(u'\n').toStdString();
}

// The unplaced lines a reader tells of name a polyline or a point the file lacks.
QStringList unplacedTold(const QStringList& warnings)
{
    return warnings.filter(QRegularExpression(QStringLiteral("полилини|ULID|не лежит на")));
}


// After each command that removes points, each command that writes the project: an XML file
// names only lines it holds, with their FP and TP on them, each drawn through its object's
// own points; an object without points has no boundary, and the warning names exactly what
// xmllint finds missing; read back, the file gives the objects as the project held them,
// with no line it cannot place. An IN4 file read back gives them too.
TEST_P(RemovedPointsRows, EveryLineNamedIsWrittenThroughItsObjectsOwnPoints)
{
    const Row& row = GetParam();
    row.removal.remove(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Figures held = figuresOf(*project(), row.writer.format == Format::Xml);
    prompts.clear();
    const QString written = row.writer.write(*this);
    const QByteArray bytes = bytesOf(written);
    const QStringList told = prompts.lines();

    if (row.writer.format == Format::In4) {
        LoadingIn4::Options options = ReaderOptions::in4();
        options.context = nullptr;
        const auto read = LoadingIn4().OpenIn4(written, options).project;
        ASSERT_TRUE(read);
        EXPECT_EQ(shown(figuresOf(*read, false)), shown(held));
        return;
    }
    const XmlLeaves file(bytes);
    EXPECT_EQ(file.linesDrawingNothing().join(u'\n').toStdString(), "");
    EXPECT_EQ(shown(figuresOf(file)), shown(held));
    EXPECT_EQ(shown(figuresOf(file, kQuarter)), shown(figuresOf(XmlLeaves(bytesOf(fixture())), kQuarter)));

    EXPECT_EQ(SchemaToldMatch::itemsOf(told).join(u'\n').toStdString(), row.removal.schemaTold.join(u'\n').toStdString());
    const SchemaToldMatch::Mismatch mismatch = SchemaToldMatch::of(told, bytes);
    EXPECT_EQ(mismatch.untold, std::vector<std::string>{}) << "xmllint finds these, the save does not name them";
    EXPECT_EQ(mismatch.unfounded, std::vector<std::string>{}) << "the save names these, xmllint does not find them";

    const QString copy = work.filePath(QStringLiteral("read_back.xml"));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(written, copy));
    XmlReadOptions options = ReaderOptions::xml();
    options.context = nullptr;
    LoadingXML::Outcome outcome;
    const auto read = LoadingXML().OpenXml(copy, options, &outcome);
    ASSERT_TRUE(read) << outcome.error.toStdString();
    EXPECT_EQ(unplacedTold(outcome.warnings).join(u'\n').toStdString(), "");
    EXPECT_EQ(shown(figuresOf(*read)), shown(held));
}

INSTANTIATE_TEST_SUITE_P(Table, RemovedPointsRows, ::testing::ValuesIn(rows()), [](const auto& info) {
    return camelCased(info.param.removal.what + " " + info.param.writer.what);
});

}  // namespace
}  // namespace removed_points
