#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "app/In4Opening.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "formats/in4/SavingIn4.h"
#include "model/mProj.h"
#include "platform/io/AtomicFile.h"
#include "platform/xml/XmlOps.h"
#include "support/BenchChild.h"
#include "support/CostPairs.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

// The 10,000-parcel quarter as an exchange file (its 40,401 points), saved as IN4 as the
// first action of a fresh process: numbered one off from their UIDP, with one number two
// points share, against the same save of the file as it numbers its points (PN = UIDP).
// The shared number sends its points back to their keys, each of which is the number of
// the point before: some 8,000 points go back to their keys, one after another. Each
// child prints its seconds on the clock, its processor seconds and its page faults; the
// ratio and the goal are on the clock.

namespace {

constexpr double kGoal = 1.2;
constexpr int kPairs = 9;
// The point whose number its neighbour below has too.
constexpr int kSharing = 8001;

// The state the program sets up at its start, with the program's folder for the template.
void startProgram()
{
    app().programFolder = QCoreApplication::applicationDirPath();
    app().colProjs = std::make_unique<cProjs>();
}

// The quarter opened from its IN4 file and saved as an exchange file.
bool writeQuarterXml(const QString& folder, const QString& xmlFile)
{
    const QString in4File = folder + QStringLiteral("/quarter.in4");
    if (!writeSyntheticIn4(in4File)) return false;
    const QuietAppState state;
    startProgram();
    const auto project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4File);
    QString target = xmlFile;
    const bool saved = project && app().ioFiles->SavingIn4().WriteIN4File(project, target).ok();
    app().colProjs.reset();
    app().curProj.reset();
    return saved;
}

// The file with every point numbered one off from its UIDP, kSharing numbered as the point
// below it is.
bool writeRenumbered(const QString& xmlFile, const QString& renumbered)
{
    XmlDoc doc;
    if (!doc.loadFile(xmlFile)) return false;
    for (const XmlElem point : XmlOps::selectNodes(doc.root(), QStringLiteral("//PointInfo/Point"))) {
        const int uidp = XmlOps::text(point.child("UIDP")).toInt();
        XmlOps::setText(point.child("PN"), QString::number(uidp == kSharing ? uidp : uidp + 1));
    }
    return AtomicFile::writeWhole(renumbered, doc.saveBytes()).isEmpty();
}

// The user's save of the opened file as IN4, measured alone; what it warned of goes to
// standard error, so that a run shows the points it sent back to their keys.
ProcessCost saveCost(const QString& xmlFile, const QString& in4File)
{
    const QuietAppState state;
    startProgram();
    const auto project = XmlOpening(app().ioFiles->LoadingXML()).OpenXml(xmlFile);
    if (!project) return {};
    QString target = in4File;
    const ProcessCostMeter meter;
    const SavingIn4::Outcome saved = app().ioFiles->SavingIn4().WriteIN4File(project, target);
    ProcessCost cost = meter.cost();
    if (!saved.ok()) cost.seconds = -1;
    std::fprintf(stderr, "%s\n", qPrintable(saved.warnings.filter(QStringLiteral("Номера точек")).join(u'\n')));
    return cost;
}

const bool registered = BenchChild::add("in4-save", [](const QStringList& arguments) -> int {
    const ProcessCost cost = saveCost(arguments.value(0), arguments.value(1));
    BenchChild::print(CostPairs::figures(cost));
    // Nothing after the measure matters, and the project is not taken apart.
    std::_Exit(cost.seconds < 0 ? 1 : 0);
});

void BM_In4PointNumbers(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("quarter.xml"));
    const QString renumbered = folder.filePath(QStringLiteral("renumbered.xml"));
    if (!writeQuarterXml(folder.path(), own) || !writeRenumbered(own, renumbered)) {
        state.SkipWithError("the quarter's exchange files were not written");
        return;
    }
    const QString in4File = folder.filePath(QStringLiteral("saved.in4"));
    for (auto _ : state) {
        CostPairs pairs("own numbers", "renumbered");
        // Each pair runs the other save first, so that neither gains by going second.
        const auto measure = [&](const QString& file) {
            QFile::remove(in4File);
            return CostPairs::measureInChild("in4-save", {file, in4File});
        };
        for (int pair = 0; pair < kPairs; ++pair) {
            ProcessCost ownSave;
            ProcessCost renumberedSave;
            if (pair % 2 == 0) {
                ownSave = measure(own);
                renumberedSave = measure(renumbered);
            } else {
                renumberedSave = measure(renumbered);
                ownSave = measure(own);
            }
            if (ownSave.seconds <= 0 || renumberedSave.seconds <= 0) {
                state.SkipWithError("a save failed");
                return;
            }
            pairs.add(ownSave, renumberedSave);
        }
        pairs.printAgainst(QStringLiteral("IN4 save of the quarter's exchange file renumbered against its own numbers"),
                           kGoal);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}
BENCHMARK(BM_In4PointNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
