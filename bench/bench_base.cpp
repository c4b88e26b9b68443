/*
 * Writes synthetic parcel files into a temporary folder, reads each one into a record, then times
 * storing and searching those records through clsMenBase against SQLite statements run directly.
 * Corpus ties the files and their records together, and each store pass gets a newly created base
 * of its own through onFreshBase. measureStore takes turns between the two store passes and keeps
 * each one's minimum. Each raw pass opens a named SQLite connection inside a block and removes it
 * once the handle has left scope.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "base/BaseRecord.h"
#include "base/OwnRecord.h"
#include "base/clsMenBase.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"

// The base of exchange files at 1,000 and 10,000 records: storing each record's file with
// SaveRecord against a raw prepared INSERT of the same rows plus a plain copy of each file,
// a transaction each; then the text and box searches on 10,000 records against the same
// SELECT run raw.

namespace {

// Parcel i sits in column i % 100 and row i / 100, so 10,000 parcels fill 100 rows and 1,000 fill
// 10.
constexpr int kColumns = 100;
// Every parcel is a square of this side, so neighbours share edges.
constexpr double kSide = 20.0;  // metres

// One parcel a file on a grid of kColumns; owners fall in ten groups ("Власник-0-" to "-9-").
QByteArray parcelFile(int i)
{
    // For i = 1234 this gives column 34 and row 12, so east = 231680 and north = 5460240.
    const double east = 231000 + (i % kColumns) * kSide;
    const double north = 5460000 + (i / kColumns) * kSide;
    // The first argument is padded to four digits, so i = 7 gives "0007", and it fills both SC and
    // the owner's number. The address number cycles through 0–96. The owner group is i % 10, so i
    // = 1234 is owned by "Власник-4- №1234".
    QString text = QStringLiteral("BL,\r\nBC=\"012\",\r\nDS=\"3221810100\",\r\nSD=\"01\",\r\nSR,\r\nSC=\"%1\",\r\n"
                                  "AD=\"с. Красилівка,вул. Лісова,%2,-\",\r\nNM=\"Власник-%3- №%1\",\r\n"
                                  "TD=\"1,2024,ТОВ Геодезист,Петренко П.П.\",\r\n")
                       .arg(i, 4, 10, QLatin1Char('0'))
                       .arg(i % 97)
                       .arg(i % 10);
    // The first offset is added to north and the second to east, giving the corners south-west,
    // south-east, north-east, north-west of the square.
    const double corners[][2] = {{0, 0}, {0, kSide}, {kSide, kSide}, {kSide, 0}};
    for (int c = 0; c < 4; ++c)
        text += QStringLiteral("N=%1,NP=\"%1\",X=%2,Y=%3,MX=0.00,MY=0.00,\r\n")
                    .arg(c + 1)
                    .arg(north + corners[c][0], 0, 'f', 2)
                    .arg(east + corners[c][1], 0, 'f', 2);
    return Cp1251::encode(text);
}

// Members are destroyed in reverse order, so the records go before the folder that holds their
// files is removed. The raw pass copies from each record's FilePath, so the corpus must stay alive
// for every timed pass.
struct Corpus {
    QTemporaryDir folder;
    std::vector<std::shared_ptr<BaseRecord>> records;
};

std::unique_ptr<Corpus> makeCorpus(int count)
{
    auto corpus = std::make_unique<Corpus>();
    // Each file is closed before OwnRecord::read opens it, so the read sees all of its bytes.
    for (int i = 0; i < count; ++i) {
        const QString path = corpus->folder.filePath(QStringLiteral("p%1.in4").arg(i));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(parcelFile(i));
        file.close();
        corpus->records.push_back(OwnRecord::read(path));
    }
    return corpus;
}

double storeSeconds(const Corpus& corpus, const QString& basePath)
{
    // Only the SaveRecord loop falls inside the clock; opening the base comes before it.
    clsMenBase base;
    base.CheckBase(basePath);
    QElapsedTimer timer;
    timer.start();
    for (const auto& record : corpus.records) base.SaveRecord(*record, 0);
    // QElapsedTimer counts nanoseconds, and this turns them into seconds.
    return timer.nsecsElapsed() / 1e9;
}

// The row values, worked out before the clock starts: the floor is the database and the copy.
struct Row {
    // Thirteen values in the order of the INSERT's columns.
    QVariantList values;
    // The record's file and where the raw pass copies it.
    QString source;
    QString target;
};

std::vector<Row> rowsOf(const Corpus& corpus, const QString& filesFolder)
{
    std::vector<Row> rows;
    // The id is pre-incremented, so the first row is 1 and its stored name is
    // "files/1-<ListName>", matching the copy's target name.
    int id = 0;
    for (const auto& record : corpus.records) {
        const BaseRecord::SearchFields f = record->searchFields();
        const QRectF& box = record->box();
        // The text fields are lowercased as stored, while the kind and cadastral number are kept
        // as they are. The box's left, top, right and bottom bind to min_x, min_y, max_x and
        // max_y.
        rows.push_back({{record->NameObject(), f.owner.toLower(), f.address.toLower(), f.executor.toLower(),
                         f.firm.toLower(), f.cadastralNumber, f.fieldList.toLower(), box.left(), box.top(), box.right(),
                         box.bottom(), QStringLiteral("2024-03-05T10:20:30"),
                         QStringLiteral("files/%1-%2").arg(++id).arg(record->ListName)},
                        record->FilePath, QDir(filesFolder).filePath(QStringLiteral("%1-%2").arg(id).arg(record->ListName))});
    }
    return rows;
}

double rawSeconds(const Corpus& corpus, const QString& basePath)
{
    const QString folder = QFileInfo(basePath).absolutePath();
    // The copies go into a "files" folder beside the base.
    QDir(folder).mkpath(QStringLiteral("files"));
    const std::vector<Row> rows = rowsOf(corpus, QDir(folder).filePath(QStringLiteral("files")));
    double seconds = 0;
    {
        // The connection gets a name of its own so it cannot collide with any default connection.
        // It is removed only after this block ends and db is destroyed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(basePath);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO records(kind, owner, address, executor, firm, cadastral_number,"
                                      " field_list, min_x, min_y, max_x, max_y, saved_at, stored_name)"
                                      " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QElapsedTimer timer;
        timer.start();
        for (const Row& row : rows) {
            // One transaction per row, committed after the file copy, so each row's time covers
            // its INSERT, its copy and its commit.
            db.transaction();
            for (const QVariant& value : row.values) insert.addBindValue(value);
            insert.exec();
            QFile::copy(row.source, row.target);
            db.commit();
        }
        seconds = timer.nsecsElapsed() / 1e9;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return seconds;
}

// The base and its folder last only for this one call. The same corpus can therefore be timed
// again on an empty base.
double onFreshBase(const Corpus& corpus, double (*work)(const Corpus&, const QString&))
{
    QTemporaryDir folder;
    const QString basePath = folder.filePath(QStringLiteral("main.mdb"));
    clsMenBase::CreateBase(basePath);
    return work(corpus, basePath);
}

struct StoreTiming {
    // Starting at 1e9 seconds lets the first measurement win std::min.
    double store = 1e9;
    double raw = 1e9;
};

// The best of two runs each, taken in turns on fresh bases, so that both meet the same disk.
StoreTiming measureStore(int count)
{
    // The corpus is built once, outside every timing, and shared by all four passes.
    const auto corpus = makeCorpus(count);
    StoreTiming best;
    // Store then raw, twice, so that neither pass always runs first on a cold disk.
    for (int run = 0; run < 2; ++run) {
        best.store = std::min(best.store, onFreshBase(*corpus, storeSeconds));
        best.raw = std::min(best.raw, onFreshBase(*corpus, rawSeconds));
    }
    return best;
}

double rawSelectSeconds(const QString& basePath, const QString& sql, const QVariantList& values)
{
    double seconds = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("select"));
        db.setDatabaseName(basePath);
        db.open();
        // Each of the five runs prepares, binds, executes and fetches both columns into lists. The
        // fetching is part of the time, and the best run is kept.
        seconds = BenchTiming::bestOf(5, [&] {
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query(db);
            // Forward-only lets the rows be read without caching them for scrolling back.
            query.setForwardOnly(true);
            query.prepare(sql);
            for (const QVariant& value : values) query.addBindValue(value);
            query.exec();
            QStringList names, ids;
            while (query.next()) {
                names << query.value(0).toString();
                ids << query.value(1).toString();
            }
            return timer.nsecsElapsed() / 1e9;
        });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("select"));
    return seconds;
}

template <typename Search>
double searchSeconds(Search search)
{
    // The best of five runs of whatever search the lambda makes.
    return BenchTiming::bestOf(5, [&] {
        QElapsedTimer timer;
        timer.start();
        search();
        return timer.nsecsElapsed() / 1e9;
    });
}

}  // namespace

static void BM_BaseStore(benchmark::State& state)
{
    // With Iterations(1) the loop runs once, so these hold that single run's figures.
    StoreTiming small, large;
    for (auto _ : state) {
        small = measureStore(1000);
        large = measureStore(10000);
    }
    // A ratio above 1 means SaveRecord is slower than the raw pass: 30 ms against 20 ms gives 1.5.
    state.counters["ratio_1000"] = small.store / small.raw;
    state.counters["ratio_10000"] = large.store / large.raw;
    std::printf("SaveRecord: 1,000 records %.1f ms (raw INSERT and copy %.1f ms, %.2fx); 10,000 records %.1f ms "
                "(raw %.1f ms, %.2fx); goal within 2x\n",
                small.store * 1e3, small.raw * 1e3, small.store / small.raw, large.store * 1e3, large.raw * 1e3,
                large.store / large.raw);
}
BENCHMARK(BM_BaseStore)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_BaseSearch(benchmark::State& state)
{
    const auto corpus = makeCorpus(10000);
    QTemporaryDir folder;
    const QString basePath = folder.filePath(QStringLiteral("main.mdb"));
    clsMenBase::CreateBase(basePath);
    // Fills the base with all 10,000 records and discards the time.
    storeSeconds(*corpus, basePath);
    clsMenBase base;
    base.CheckBase(basePath);
    QStringList names, ids;
    // A strip ten columns (200 m) wide and one hundred rows (2,000 m) tall from the grid's origin,
    // about 1,000 parcels.
    const QRectF box(QPointF(231000, 5460000), QPointF(231000 + 10 * kSide, 5460000 + 100 * kSide));
    double text = 0, boxed = 0, rawText = 0, rawBox = 0;
    for (auto _ : state) {
        // The upper-case query and the raw pattern on the lowercased owner column both aim at
        // group 7, i % 10 == 7, which is 1,000 of the 10,000 owners.
        text = searchSeconds([&] { base.SearchByText(QStringLiteral("ВЛАСНИК-7-"), names, ids, clsMenBase::Owner); });
        rawText = rawSelectSeconds(basePath,
                                   QStringLiteral("SELECT stored_name, id FROM records WHERE owner LIKE ? ESCAPE '\\'"
                                                  " ORDER BY id"),
                                   {QStringLiteral("%власник-7-%")});
        // The box search is the last call to fill names, so the check after the loop looks at what
        // it found.
        boxed = searchSeconds([&] { base.SearchByBox(box, ids, names); });
        rawBox = rawSelectSeconds(basePath,
                                  QStringLiteral("SELECT stored_name, id FROM records WHERE max_x >= ? AND min_x <= ?"
                                                 " AND max_y >= ? AND min_y <= ? ORDER BY id"),
                                  {box.left(), box.right(), box.top(), box.bottom()});
    }
    // The counters and the line below are still written after this error is set.
    if (names.size() < 1000) state.SkipWithError("the box search found too little");
    state.counters["text_ratio"] = text / rawText;
    state.counters["box_ratio"] = boxed / rawBox;
    std::printf("Search of 10,000 records: text %.2f ms (raw SELECT %.2f ms, %.2fx); box %.2f ms found %lld "
                "(raw %.2f ms, %.2fx); goal within 2x\n",
                text * 1e3, rawText * 1e3, text / rawText, boxed * 1e3, static_cast<long long>(names.size()),
                rawBox * 1e3, boxed / rawBox);
}
BENCHMARK(BM_BaseSearch)->Unit(benchmark::kMillisecond)->Iterations(1);
