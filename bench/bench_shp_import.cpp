#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <shapefil.h>

#include "app/AppState.h"
#include "app/ShpCommands.h"
#include "formats/in4/LoadingIn4.h"
#include "model/cProjs.h"
#include "model/mIOfile.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "platform/ui/Prompts.h"
#include "support/SyntheticQuarter.h"

// "Импортировать SHP" of a table and shapefile made from the synthetic quarter's parcels,
// at 1,000 and 10,000 records in the same run: the whole command (new project, records,
// geometry, object tree) against a raw shapelib read of the same files.

namespace {

// Answers the file dialog with one path; any message counts as a failure of the run.
class ChosenFile : public Prompts {
public:
    QString path;
    int messages = 0;

    void message(const QString&, const QString&, Icon) override { ++messages; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{path}, 1}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void showDocument(const QString&) override {}
};

std::shared_ptr<mProj> syntheticQuarter(int rows, const QString& folder)
{
    const QString path = folder + QStringLiteral("/synthetic.in4");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write(makeSyntheticIn4({.parcelsPerRow = 100, .rows = rows, .adjacentParcels = 0}));
    file.close();
    return app().ioFiles->LoadingIn4().OpenIn4(path);
}

void writeField(DBFHandle table, int record, int field, const QString& value)
{
    DBFWriteStringAttribute(table, record, field, Cp1251::encode(value).constData());
}

QString ownerName(const mProj& project, const mPolygon& parcel)
{
    const auto document = project.colDocuments.Item(parcel.LinkDoc);
    const auto owner = document ? project.colOwners.Item(document->LinkOwner.keyAt(1)) : nullptr;
    return owner ? owner->NM_PibVlasn : QString();
}

void writeParcel(mProj& project, mPolygon& parcel, int record, SHPHandle shapes, DBFHandle table)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const QString& key : parcel.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        xs.push_back(point->X_Full());
        ys.push_back(point->Y_Full());
    }
    SHPObject* object = SHPCreateSimpleObject(SHPT_POLYGON, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr);
    SHPWriteObject(shapes, -1, object);
    SHPDestroyObject(object);
    writeField(table, record, 0, parcel.SC_NomUch);
    writeField(table, record, 1, ownerName(project, parcel));
    writeField(table, record, 2, parcel.AD_L());
    writeField(table, record, 3, parcel.AS_L().replace(u'.', u','));
}

// The quarter's parcels as "<folder>/parcels.shp" and ".dbf"; the table's path.
QString writeShapefile(mProj& project, const QString& folder)
{
    const QByteArray base = QFile::encodeName(folder + QStringLiteral("/parcels"));
    SHPHandle shapes = SHPCreate(base.constData(), SHPT_POLYGON);
    DBFHandle table = DBFCreate(base.constData());
    DBFAddField(table, "SC", FTString, 10, 0);
    DBFAddField(table, "NM", FTString, 60, 0);
    DBFAddField(table, "AD", FTString, 80, 0);
    DBFAddField(table, "AS", FTString, 16, 0);
    int record = 0;
    for (const auto& parcel : project.colPolygons) writeParcel(project, *parcel, record++, shapes, table);
    SHPClose(shapes);
    DBFClose(table);
    return folder + QStringLiteral("/parcels.dbf");
}

// The floor: every shape and every record read with shapelib, nothing converted.
double rawReadSeconds(const QString& tablePath)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray base = QFile::encodeName(tablePath.chopped(4));
    SHPHandle shapes = SHPOpen(base.constData(), "rb");
    DBFHandle table = DBFOpen(base.constData(), "rb");
    int count = 0;
    SHPGetInfo(shapes, &count, nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        SHPObject* object = SHPReadObject(shapes, i);
        benchmark::DoNotOptimize(object->nVertices);
        SHPDestroyObject(object);
        benchmark::DoNotOptimize(DBFReadTuple(table, i));
    }
    SHPClose(shapes);
    DBFClose(table);
    return timer.nsecsElapsed() / 1e9;
}

double importSeconds()
{
    app().curProj.reset();
    app().colProjs = std::make_unique<cProjs>();
    QElapsedTimer timer;
    timer.start();
    ShpCommands().ImportSHPproj();
    return timer.nsecsElapsed() / 1e9;
}

struct Timing {
    double import = 1e9;
    double floor = 1e9;
};

Timing measure(int rows, ChosenFile& prompts, int& records)
{
    QTemporaryDir folder;
    const auto quarter = syntheticQuarter(rows, folder.path());
    app().curProj = quarter;
    prompts.path = writeShapefile(*quarter, folder.path());
    records = quarter->colPolygons.Count();
    Timing best;
    for (int run = 0; run < 5; ++run) {
        best.floor = std::min(best.floor, rawReadSeconds(prompts.path));
        best.import = std::min(best.import, importSeconds());
    }
    if (app().curProj->colPolygons.Count() != records) prompts.messages += 1;
    return best;
}

}  // namespace

static void BM_ShpImport(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    ChosenFile prompts;
    app().setPrompts(&prompts);
    app().ioFiles = std::make_unique<mIOfile>();
    app().colProjs = std::make_unique<cProjs>();
    Timing small;
    Timing large;
    int smallCount = 0;
    int largeCount = 0;
    for (auto _ : state) {
        small = measure(10, prompts, smallCount);
        large = measure(100, prompts, largeCount);
    }
    if (prompts.messages > 0) state.SkipWithError("the import did not read every record");
    state.counters["ms_1000"] = small.import * 1e3;
    state.counters["ms_10000"] = large.import * 1e3;
    state.counters["growth"] = large.import / small.import;
    state.counters["ratio_to_shapelib_1000"] = small.import / small.floor;
    state.counters["ratio_to_shapelib_10000"] = large.import / large.floor;
    std::printf("Импортировать SHP: %d records %.1f ms, %d records %.1f ms, growth %.2fx (goal within 12x); "
                "to a raw shapelib read %.1fx and %.1fx\n",
                smallCount, small.import * 1e3, largeCount, large.import * 1e3, large.import / small.import,
                small.import / small.floor, large.import / large.floor);
    app().curProj.reset();
    app().colProjs.reset();
    AppState::install(std::move(previous));
}
BENCHMARK(BM_ShpImport)->Unit(benchmark::kMillisecond)->Iterations(1);
