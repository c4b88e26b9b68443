#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <zip.h>

#include "app/UpdateChecker.h"
#include "platform/clsUnzip.h"
#include "support/BenchTiming.h"
#include "support/HighestRatio.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietAppState.h"
#include "support/RelativeCost.h"
#include "support/StreamedZip.h"
#include "support/ZipBuilder.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr int kFiles = 10000;
constexpr int kFilesPerFolder = 100;
constexpr int kRuns = 3;

// A package of many small files in folders of a hundred, as an update of many parts is.
bool writePackage(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name = QStringLiteral("part%1/file%2.txt").arg(i / kFilesPerFolder, 3, 10, QLatin1Char('0')).arg(i).toUtf8();
        const QByteArray text = QByteArray("line of part ") + QByteArray::number(i) + '\n';
        // libzip frees the copy with free() once the package is written.
        void* copy = std::malloc(std::size_t(text.size()));
        std::memcpy(copy, text.constData(), std::size_t(text.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(text.size()), 1);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Seconds of one unpack into a folder not there before; a failure counts as forever.
double unzipSeconds(const QString& unzip, const QString& package, const QString& folder)
{
    QProcess process;
    const auto start = Clock::now();
    process.start(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), package, QStringLiteral("-d"), folder});
    const bool done = process.waitForFinished(600000) && process.exitCode() == 0;
    const double seconds = secondsSince(start);
    QDir(folder).removeRecursively();
    return done ? seconds : 1e9;
}

double ourSeconds(const QString& package, const QString& folder)
{
    clsUnzip unpacker;
    const auto start = Clock::now();
    const bool done = unpacker.UnzipFiles(package, QStringLiteral("*.*"), folder);
    const double seconds = secondsSince(start);
    QDir(folder).removeRecursively();
    return done && unpacker.extractedFiles().size() == kFiles ? seconds : 1e9;
}

// The update's unpacker on a package of 10,000 small files against the system's unzip on
// the same package into the same folder, the best of a few runs each. The unpacker's own
// sync of the file system at the end is counted; unzip syncs nothing.
void BM_UnpackSmallFiles(benchmark::State& state)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        state.SkipWithError("unzip is not installed");
        return;
    }
    QTemporaryDir work;
    const QString package = work.filePath(QStringLiteral("package.zip"));
    const QString folder = work.filePath(QStringLiteral("unpacked"));
    if (!writePackage(package)) {
        state.SkipWithError("the package was not written");
        return;
    }
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        theirs = bestOf(kRuns, [&] { return unzipSeconds(unzip, package, folder); });
        ours = bestOf(kRuns, [&] { return ourSeconds(package, folder); });
    }
    if (ours >= 1e9 || theirs >= 1e9) state.SkipWithError("an unpack failed");
    state.counters["files"] = kFiles;
    state.counters["ours_s"] = ours;
    state.counters["unzip_s"] = theirs;
    state.counters["ratio_to_unzip"] = ours / theirs;
}
BENCHMARK(BM_UnpackSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// A package of 1 MB that unpacks to 1 GiB of zeros, its headers honest or lying about the
// size, downloaded from a server on this machine and refused as the update refuses it,
// against unpacking the whole package, in processor time: a quarter of that at most. Each
// ratio is printed; the counter is the higher.
void BM_ZipBombRefused(benchmark::State& state)
{
    constexpr double kGoal = 0.25;
    QTemporaryDir userFolder;
    QuietAppState quiet;
    app().setUserDataFolder(userFolder.path());
    const QString bombFile = userFolder.filePath(QStringLiteral("bomb.zip"));
    QFile written(bombFile);
    if (!ZipBuilder().addZeros(QStringLiteral("zvkUpdateService.exe"), qint64(1) << 30).write(bombFile) ||
        !written.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the package was not written");
        return;
    }
    const QByteArray bomb = written.readAll();
    LoopbackHttpServer server;
    UpdateChecker checker(server.host());
    const struct {
        const char* headers;
        QByteArray package;
    } bombs[] = {{"honest headers", bomb}, {"lying headers", ZipBuilder::withUnpackedSizes(bomb, 1000)}};
    for (auto _ : state) {
        HighestRatio ratios(kGoal);
        for (const auto& b : bombs) {
            server.route(UpdateChecker::PackagePath, LoopbackHttpServer::Route::ok(b.package));
            bool refused = true;
            const RelativeCost cost([&] { refused = !checker.DownloadUpdateService(); },
                                    [&] { StreamedZip::unpackAll(bombFile); });
            if (!refused) state.SkipWithError("a zip bomb was unpacked");
            ratios.add(b.headers, cost, "to unpack");
        }
        ratios.report(state);
    }
}
BENCHMARK(BM_ZipBombRefused)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
