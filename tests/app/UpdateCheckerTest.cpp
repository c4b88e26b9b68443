#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "FilesBelow.h"
#include "app/UpdateChecker.h"
#include "platform/io/AtomicFile.h"
#include "platform/ui/gui/QtTranslations.h"
#include "support/EventWait.h"
#include "support/FreshApp.h"
#include "support/FullFilesystem.h"
#include "support/LoopbackHttpServer.h"
#include "support/PeakMemory.h"
#include "support/RecordingDesktop.h"
#include "support/ZipBuilder.h"

namespace {
const QByteArray InfoPath = "/update/updateinfo14.txt";
const QByteArray PackagePath = "/update/zvkUpdateService.zip";
const QString Question = QStringLiteral("Обнаружена новая версия ПК ZVK,\nхотите установить обновление?");

QByteArray bytesIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

using Route = LoopbackHttpServer::Route;

AppState::Version v(int major, int minor, int revision)
{
    return {major, minor, revision};
}
}  // namespace

TEST(UpdateCheckerVersionTest, LinesOfferAnUpdateByNumericVersionRange)
{
    struct Case {
        const char* info;
        AppState::Version version;
        bool offered;
    };
    const Case cases[] = {
        {"14;14.7.0;14.7.5", v(14, 7, 1), true},
        {"14;14.7.1;14.7.1", v(14, 7, 1), false},        // at the to-version: nothing newer
        {"14;14.7.2;14.8.0", v(14, 7, 1), false},        // below the from-version
        {"15;14.7.0;15.0.0", v(14, 7, 1), false},        // another version line
        {"\r\n\r\n13;13.0.0;13.5.0\r\n14;14.7.0;14.7.5\r\n", v(14, 7, 1), true},
        {"14;14.7.0\r\n14;14.7.0;14.7.5", v(14, 7, 1), false},  // a malformed line ends the test
        {"14;14.x.0;14.8.0\r\n14;14.7.0;14.7.5", v(14, 7, 1), false},
        {"14;14.0.0;14.7.0\r\n14;14.7.0;14.9.0", v(14, 7, 1), true},  // first line not for us, second is
        {"13;13.0.0\n14;14.7.0;14.7.5\n", v(14, 7, 1), true},          // bare line feeds too
        // Versions compared number by number, not as digit strings with the dots taken out.
        {"14;14.9.10;14.10.5", v(14, 10, 0), true},
        {"14;14.9.0;14.10.0", v(14, 9, 10), true},
        {"14;14.10.0;14.10.2", v(14, 9, 10), false},
        {"14;14;15", v(14, 3, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateChecker::IsNewVersion(QString::fromUtf8(c.info), c.version), c.offered) << c.info;
}

class UpdateCheckerTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().version = {14, 7, 1};
        checker = std::make_unique<UpdateChecker>(server.host());
        checker->setTimeouts({1500, 1500});
    }
    void offer() { server.route(InfoPath, Route::ok("13;13.0.0;13.9.0\r\n14;14.7.0;14.7.5\r\n")); }
    // An offer the user accepts, the package sent as the route says; what was shown after
    // the question.
    QStringList acceptPackage(const Route& package)
    {
        prompts.clear();
        offer();
        server.route(PackagePath, package);
        prompts.answer(Prompts::Answer::Yes);
        checker->CheckUpdate();
        return shownAfterQuestion();
    }
    // A package whose text entry takes a couple of hundred kilobytes, so that it travels in
    // several pieces.
    static QByteArray packageWithALargeText(QByteArray* text = nullptr)
    {
        QByteArray large;
        for (int line = 0; large.size() < 200 * 1024; ++line) large += "line " + QByteArray::number(line) + "\n";
        if (text) *text = large;
        return ZipBuilder().add("zvkUpdateService.exe", "MZ").addStored("data/large.txt", large).bytes();
    }
    QStringList shownAfterQuestion() const { return prompts.texts().mid(1); }

    LoopbackHttpServer server;
    std::unique_ptr<UpdateChecker> checker;
};

TEST_F(UpdateCheckerTest, AcceptedUpdateIsUnpackedIntoTheUserFolderAndNotStarted)
{
    offer();
    server.route(PackagePath, Route::ok(ZipBuilder().add("zvkUpdateService.exe", "MZ").add("doc/readme.txt", "r").bytes()));
    int waits = 0;
    QObject::connect(checker.get(), &UpdateChecker::waitStarted, [&] { ++waits; });
    prompts.answer(Prompts::Answer::Yes);

    checker->CheckUpdate();

    ASSERT_EQ(prompts.texts().value(0), Question);
    EXPECT_EQ(prompts.shown()[0].kind, ScriptedPrompts::Kind::YesNo);
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Сообщение системы обновления"));
    ASSERT_EQ(shownAfterQuestion().size(), 1);
    EXPECT_TRUE(shownAfterQuestion()[0].contains(QDir::toNativeSeparators(checker->unpackFolder())));
    EXPECT_TRUE(checker->unpackFolder().startsWith(userFolder.path()));
    EXPECT_EQ(filesBelow(checker->unpackFolder()), QStringList({"doc/readme.txt", "zvkUpdateService.exe"}));
    EXPECT_TRUE(QFile::exists(QDir(checker->updateFolder()).filePath("zvkUpdateService.zip")));
    EXPECT_FALSE(QFile::exists(QDir(app().programFolder).filePath("zvkUpdateService.exe")));
    EXPECT_EQ(server.requestedPaths(), QList<QByteArray>({InfoPath, PackagePath}));
    EXPECT_EQ(waits, 1);
}

// Nothing is offered, and nothing said, when there is no offer or no information; a server
// that holds the information back past the time-out is named, as it is no answer of "up to date".
TEST_F(UpdateCheckerTest, NothingIsAskedWithoutAnOffer)
{
    struct Case {
        const char* name;
        LoopbackHttpServer::Route info;
        const char* told;  // empty: nothing
    };
    const Case cases[] = {
        {"up to date", Route::ok("14;14.7.0;14.7.1\r\n"), ""},
        {"empty body", Route::ok(""), ""},
        {"missing file", Route::error(404, "14;14.7.0;14.7.5"), ""},
        {"no answer", Route::noAnswer(), "не прислал сведения об обновлениях за 0.40 с."},
        {"short body", Route::ok("14;14.7.0;14.7.5").announcing(500, false), ""},
    };
    for (const Case& c : cases) {
        prompts.clear();
        LoopbackHttpServer own;
        own.route(InfoPath, c.info);
        UpdateChecker quick(own.host());
        quick.setTimeouts({400, 400});
        quick.CheckUpdate();
        const QString told = QString::fromUtf8(c.told);
        EXPECT_EQ(prompts.texts().size(), told.isEmpty() ? 0 : 1) << c.name;
        if (!told.isEmpty()) {
            EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Сервер обновлений %1 ").arg(own.host()) + told) << c.name;
        }
        EXPECT_EQ(own.requestedPaths(), QList<QByteArray>({InfoPath})) << c.name;
    }
}

TEST_F(UpdateCheckerTest, DecliningDownloadsNothing)
{
    offer();
    prompts.answer(Prompts::Answer::No);
    checker->CheckUpdate();
    EXPECT_EQ(prompts.texts(), QStringList({Question}));
    EXPECT_EQ(server.requestedPaths(), QList<QByteArray>({InfoPath}));
}

// Each failure says its own reason and leaves no file in the update folder. A server that
// answered is named with its answer, never as one that could not be reached.
TEST_F(UpdateCheckerTest, FailedDownloadsSayWhyAndLeaveNothing)
{
    const QString unreachable = QStringLiteral("Не удалось подключиться к ") + server.host();
    const QString answered = QStringLiteral("Пакет обновления не получен: сервер обновлений %1 ответил кодом HTTP ").arg(server.host());
    const QByteArray package = ZipBuilder().add("zvkUpdateService.exe", "MZ").bytes();
    app().settings.UpdatePackageMaxBytes = 64 * 1024;
    const QString overCap = "Пакет обновления не загружен: он больше 65536 байт (настройка UpdatePackageMaxBytes).";
    const QString lengthlessOverCap =
        "Пакет обновления не загружен: сервер не сообщил его длину, а прислал больше 65536 байт (настройка UpdatePackageMaxBytes).";
    struct Case {
        const char* name;
        LoopbackHttpServer::Route package;
        QString shown;  // the start of the one message, empty for none
    };
    const Case cases[] = {
        {"missing package", Route::error(404), answered + "404."},
        {"server error", Route::error(500, QByteArray(200 * 1024, 'x')), answered + "500."},
        {"no content", Route::error(204, ""), answered + "204."},
        {"closed unanswered", Route::closing(), unreachable + ": "},
        {"broken off", Route::ok(package).announcing(package.size() + 100, false),
         QStringLiteral("Пакет обновления загружен не полностью: получено %1 из %2 байт.").arg(package.size()).arg(package.size() + 100)},
        {"stalled", Route::ok(package).announcing(package.size() + 100, true),
         "Ошибка соединения с сервером\nПакет обновления не получен за 1.50 с."},
        {"no answer", Route::noAnswer(), "Ошибка соединения с сервером\nПакет обновления не получен за 1.50 с."},
        {"not a package", Route::ok("<html>sorry</html>"),
         "Пакет обновления отклонен и удален: файл не открывается как ZIP-архив: это не ZIP-архив."},
        {"not a package without a length", Route::ok("<html>sorry</html>").withoutLength(),
         "Пакет обновления отклонен и удален: файл не открывается как ZIP-архив: это не ZIP-архив."},
        {"announced too large", Route::zeroBytes(qint64(1) << 30), overCap},
        {"unannounced too large", Route::zeroBytes(64 << 20).withoutLength(), lengthlessOverCap},
        {"too large in chunks", Route::zeroBytes(64 << 20).inChunks(), lengthlessOverCap},
        {"unsafe entry", Route::ok(ZipBuilder().add("zvkUpdateService.exe", "MZ").add("../evil.exe", "evil").bytes()),
         "Пакет обновления отклонен и удален: путь «../evil.exe» в пакете ведет за пределы папки распаковки."},
    };
    for (const Case& c : cases) {
        prompts.clear();
        offer();
        server.route(PackagePath, c.package);
        prompts.answer(Prompts::Answer::Yes);
        checker->CheckUpdate();
        const QStringList shown = shownAfterQuestion();
        EXPECT_EQ(shown.size(), c.shown.isEmpty() ? 0 : 1) << c.name << ": " << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.value(0).startsWith(c.shown)) << c.name << ": " << shown.value(0).toStdString();
        EXPECT_FALSE(shown.value(0).contains(".incoming")) << c.name << ": " << shown.value(0).toStdString();
        EXPECT_TRUE(filesBelow(checker->updateFolder()).isEmpty()) << c.name << ": " << filesBelow(checker->updateFolder()).join(" ").toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(checker->updateFolder()).filePath("../evil.exe")));
}

// A body without a length that stops short, in chunks without the last one or closed early,
// is never unpacked: the transfer tells it where it can, the package's own directory where
// the close looks like the end of the body.
TEST_F(UpdateCheckerTest, APackageWithoutALengthThatStopsShortIsRefused)
{
    const QByteArray package = packageWithALargeText();
    const QByteArray half = package.left(package.size() / 2);
    for (const Route& route : {Route::ok(half).inChunks(false), Route::ok(half).withoutLength()}) {
        SCOPED_TRACE(route.chunked ? "in chunks" : "up to the close");
        const QStringList told = acceptPackage(route);
        ASSERT_EQ(told.size(), 1);
        const QString shown = told[0];
        const bool toldCut = shown.startsWith(QStringLiteral("Пакет обновления загружен не полностью: получено %1 байт, передача оборвалась (").arg(half.size()));
        EXPECT_TRUE(toldCut || shown == "Пакет обновления отклонен и удален: файл не открывается как ZIP-архив: это не ZIP-архив.")
            << shown.toStdString();
        EXPECT_TRUE(filesBelow(checker->updateFolder()).isEmpty()) << filesBelow(checker->updateFolder()).join(" ").toStdString();
    }
}

// A server that closes without answering is told in the program's language, Qt's words for
// the failure included (the program runs with Qt's translations for its language).
TEST_F(UpdateCheckerTest, AServerThatGaveNoAnswerIsToldInTheProgramsLanguage)
{
    const QtTranslations program;
    ASSERT_TRUE(program.loaded());
    offer();
    server.route(PackagePath, Route::closing());
    prompts.answer(Prompts::Answer::Yes);
    checker->CheckUpdate();
    ASSERT_EQ(shownAfterQuestion().size(), 1);
    const QString prefix = QStringLiteral("Не удалось подключиться к %1: ").arg(server.host());
    const QString shown = shownAfterQuestion()[0];
    ASSERT_TRUE(shown.startsWith(prefix)) << shown.toStdString();
    EXPECT_FALSE(shown.mid(prefix.size()).contains(QRegularExpression("[A-Za-z]"))) << shown.toStdString();
}

// A whole package without a length, in chunks or up to the close, is as good as one with it.
TEST_F(UpdateCheckerTest, AWholePackageWithoutALengthIsAccepted)
{
    QByteArray large;
    const QByteArray package = packageWithALargeText(&large);
    for (const Route& route : {Route::ok(package).inChunks(), Route::ok(package).withoutLength()}) {
        SCOPED_TRACE(route.chunked ? "in chunks" : "up to the close");
        QDir(checker->updateFolder()).removeRecursively();
        const QStringList told = acceptPackage(route);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("Пакет обновления загружен и распакован")) << told[0].toStdString();
        EXPECT_EQ(bytesIn(QDir(checker->unpackFolder()).filePath("data/large.txt")), large);
        EXPECT_EQ(bytesIn(QDir(checker->updateFolder()).filePath("zvkUpdateService.zip")), package);
    }
}

TEST_F(UpdateCheckerTest, APackageThatCannotBeSavedIsToldAndLeavesNothing)
{
    offer();
    server.route(PackagePath, Route::ok(ZipBuilder().add("zvkUpdateService.exe", "MZ").bytes()));
    prompts.answer(Prompts::Answer::Yes);
    AtomicFile::setFaultHook([](AtomicFile::Stage stage, const QString&) { return stage == AtomicFile::Stage::Write; });
    checker->CheckUpdate();
    AtomicFile::setFaultHook({});
    ASSERT_EQ(shownAfterQuestion().size(), 1);
    EXPECT_TRUE(shownAfterQuestion()[0].startsWith("Пакет обновления не сохранен в ")) << shownAfterQuestion()[0].toStdString();
    EXPECT_TRUE(filesBelow(checker->updateFolder()).isEmpty());
}

// A link planted where the package is unpacked is neither emptied nor written through.
TEST_F(UpdateCheckerTest, ALinkInPlaceOfTheUnpackFolderIsRefused)
{
    QTemporaryDir elsewhere;
    const QString kept = QDir(elsewhere.path()).filePath("kept.txt");
    ASSERT_TRUE(AtomicFile::writeWhole(kept, "kept").isEmpty());
    ASSERT_TRUE(QDir().mkpath(checker->updateFolder()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), checker->unpackFolder()));
    offer();
    server.route(PackagePath, Route::ok(ZipBuilder().add("zvkUpdateService.exe", "MZ").bytes()));
    prompts.answer(Prompts::Answer::Yes);
    checker->CheckUpdate();

    ASSERT_EQ(shownAfterQuestion().size(), 1);
    EXPECT_TRUE(shownAfterQuestion()[0].startsWith("Пакет обновления отклонен и удален: папка ")) << shownAfterQuestion()[0].toStdString();
    EXPECT_TRUE(shownAfterQuestion()[0].contains("символическая ссылка"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
}

// An information file over its cap is not read on: the user is told, nothing is asked,
// memory stays far below what the server sends, and of an unannounced body the server gets
// to send little more than the cap and what the sockets hold.
TEST_F(UpdateCheckerTest, OversizedInformationIsRefusedWithinBoundedMemory)
{
    for (const Route& info : {Route::zeroBytes(2 << 20), Route::zeroBytes(qint64(600) << 20).withoutLength()}) {
        prompts.clear();
        server.route(InfoPath, info);
        const PeakMemory memory;
        const qint64 sentBefore = server.bodyBytesSent();
        checker->CheckUpdate();
        EXPECT_LT(memory.growth(), qint64(16) << 20);
        EXPECT_LT(server.bodyBytesSent() - sentBefore, qint64(64) << 20);
        ASSERT_EQ(prompts.texts().size(), 1);
        const QString why = info.unannounced ? "сервер не сообщил его длину, а прислал больше 1048576 байт" : "он больше 1048576 байт";
        EXPECT_EQ(prompts.texts()[0], QStringLiteral("Файл сведений об обновлениях с сервера %1 не принят: %2 "
                                                     "(настройка UpdateInfoMaxBytes).")
                                          .arg(server.host(), why));
    }
}

// A package of many empty files: the wait window's progress climbs with the files unpacked
// (there are no bytes to count), from 0% to 100%.
TEST_F(UpdateCheckerTest, TheUnpacksProgressClimbsWithTheFilesOfAPackageOfManyEntries)
{
    ZipBuilder builder;
    builder.add("zvkUpdateService.exe", "MZ");
    for (int i = 0; i < 2000; ++i) builder.addStored(QStringLiteral("lang/empty%1.txt").arg(i), {});
    offer();
    server.route(PackagePath, Route::ok(builder.bytes()));
    prompts.answer(Prompts::Answer::Yes);
    RecordingWaitWindow wait;
    WaitWindow* shown = &app().waitWindow();
    app().setWaitWindow(&wait);
    checker->CheckUpdate();
    app().setWaitWindow(shown);

    ASSERT_EQ(shownAfterQuestion().size(), 1);
    EXPECT_TRUE(shownAfterQuestion()[0].startsWith("Пакет обновления загружен и распакован")) << shownAfterQuestion()[0].toStdString();
    const qsizetype unpacking = wait.events.indexOf("show: Распаковка пакета обновления | Пожалуйста, подождите...");
    ASSERT_GE(unpacking, 0) << wait.events.join(" / ").toStdString();
    QList<int> percents;
    for (const QString& event : wait.events.mid(unpacking)) {
        static const QRegularExpression done(QStringLiteral("^line2: Выполнено - (\\d+)%$"));
        if (const QRegularExpressionMatch match = done.match(event); match.hasMatch()) percents << match.captured(1).toInt();
    }
    ASSERT_GE(percents.size(), 5) << wait.events.join(" / ").toStdString();
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(std::count_if(percents.begin(), percents.end(), [](int percent) { return percent > 0 && percent < 100; }),
              percents.size() - 2)
        << wait.events.join(" / ").toStdString();
}

// A package of 128 MiB goes to its file and is unpacked piece by piece: memory grows by a
// small part of it, and nothing is written outside the update folder.
TEST_F(UpdateCheckerTest, ABigPackageStreamsThroughBoundedMemoryIntoTheUpdateFolderOnly)
{
    constexpr qint64 kSize = qint64(128) << 20;
    QTemporaryDir source;
    const QString zip = QDir(source.path()).filePath("big.zip");
    ASSERT_TRUE(ZipBuilder().add("zvkUpdateService.exe", "MZ").addZeros("data/big.bin", kSize, true).write(zip));
    offer();
    server.route(PackagePath, Route::file(zip));
    prompts.answer(Prompts::Answer::Yes);
    checker->setTimeouts({5000, 60000});
    const QStringList before = filesBelow(userFolder.path()) + filesBelow(app().programFolder);

    const PeakMemory memory;
    checker->CheckUpdate();
    EXPECT_LT(memory.growth(), qint64(32) << 20);

    ASSERT_EQ(shownAfterQuestion().size(), 1);
    EXPECT_TRUE(shownAfterQuestion()[0].startsWith("Пакет обновления загружен и распакован")) << shownAfterQuestion()[0].toStdString();
    EXPECT_EQ(QFileInfo(QDir(checker->unpackFolder()).filePath("data/big.bin")).size(), kSize);
    const QString updates = QDir(userFolder.path()).relativeFilePath(checker->updateFolder()) + "/";
    QStringList added;
    for (const QString& file : filesBelow(userFolder.path()) + filesBelow(app().programFolder))
        if (!before.contains(file) && !file.startsWith(updates)) added << file;
    EXPECT_TRUE(added.isEmpty()) << added.join(" ").toStdString();
}

namespace {

// A package that unpacks to `size` zeros, packed in about a thousandth of that, its headers
// honest or lying about the size.
std::vector<QByteArray> zipBombs(qint64 size)
{
    const QByteArray bomb = ZipBuilder().addZeros("zvkUpdateService.exe", size).bytes();
    return {bomb, ZipBuilder::withUnpackedSizes(bomb, 1000)};
}

const char kBombRefused[] =
    "Пакет обновления отклонен и удален: файл «zvkUpdateService.exe» распаковывается более чем в 100 раз "
    "больше своего сжатого размера (так устроены «zip-бомбы») (настройка UpdateUnpackMaxRatio).";

}  // namespace

// 1 MB that unpacks to 1 GiB is refused by its compression ratio in little memory, leaving
// no file. What the refusal costs against unpacking the whole package is measured by
// bench_unpack.
TEST_F(UpdateCheckerTest, AZipBombIsRefusedAndLeavesNothing)
{
    for (const QByteArray& package : zipBombs(qint64(1) << 30)) {
        ASSERT_LT(package.size(), 2 << 20);
        const PeakMemory memory;
        const QStringList shown = acceptPackage(Route::ok(package));
        EXPECT_EQ(shown, QStringList({QString::fromUtf8(kBombRefused)})) << shown.join(" / ").toStdString();
        EXPECT_LT(memory.growth(), qint64(32) << 20);
        EXPECT_TRUE(filesBelow(checker->updateFolder()).isEmpty());
    }
}

// A bomb whose headers lie is refused while it unpacks, once its output passes a hundred
// times its packed bytes, not after: 64 MiB packed in some 64 KB is refused by its ratio on
// a disk of 16 MB, which holds that much output but not the whole, and the disk is left
// empty.
TEST_F(UpdateCheckerTest, AZipBombIsRefusedBeforeItFillsASmallDisk)
{
    ASSERT_TRUE(QDir().mkpath(checker->updateFolder()));
    FullFilesystem disk(QStringLiteral("16m"), checker->updateFolder());
    SKIP_UNLESS_MOUNTED(disk);
    for (const QByteArray& package : zipBombs(qint64(64) << 20)) {
        ASSERT_LT(package.size(), 128 << 10);
        const QStringList shown = acceptPackage(Route::ok(package));
        EXPECT_EQ(shown, QStringList({QString::fromUtf8(kBombRefused)})) << shown.join(" / ").toStdString();
        EXPECT_EQ(disk.changesSince({}), "");
    }
}

// A new package that cannot be unpacked (an unsafe entry, a zip bomb, a write that fails)
// leaves the earlier update, its folder and its package, byte for byte; a good one then
// replaces it whole.
TEST_F(UpdateCheckerTest, AnUpdateThatCannotBeUnpackedKeepsTheEarlierOne)
{
    const QString package = QDir(checker->updateFolder()).filePath("zvkUpdateService.zip");
    const auto install = [&](const QByteArray& zip) {
        prompts.clear();
        offer();
        server.route(PackagePath, Route::ok(zip));
        prompts.answer(Prompts::Answer::Yes);
        checker->CheckUpdate();
        return shownAfterQuestion();
    };
    const QByteArray earlier = ZipBuilder().add("zvkUpdateService.exe", "MZ old").add("doc/readme.txt", "old").bytes();
    ASSERT_EQ(install(earlier).size(), 1);
    ASSERT_EQ(filesBelow(checker->unpackFolder()), QStringList({"doc/readme.txt", "zvkUpdateService.exe"}));

    struct Case {
        const char* what;
        QByteArray package;
        bool failingWrite;
        const char* reason;
    };
    const Case cases[] = {
        {"unsafe entry", ZipBuilder().add("zvkUpdateService.exe", "MZ new").add("../evil.exe", "x").bytes(), false,
         "ведет за пределы папки распаковки"},
        {"zip bomb", ZipBuilder().add("zvkUpdateService.exe", "MZ new").addZeros("data.bin", 64 << 20).bytes(), false,
         "(настройка UpdateUnpackMaxRatio)"},
        {"failed write", ZipBuilder().add("zvkUpdateService.exe", "MZ new").add("doc/new.txt", "new").bytes(), true,
         "не удалось записать «doc/new.txt»: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failingWrite)
            AtomicFile::setFaultHook([](AtomicFile::Stage stage, const QString& target) {
                return stage == AtomicFile::Stage::Write && target.endsWith("new.txt");
            });
        const QStringList shown = install(c.package);
        AtomicFile::setFaultHook({});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Пакет обновления отклонен и удален: ")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.reason))) << shown[0].toStdString();
        EXPECT_EQ(filesBelow(checker->unpackFolder()), QStringList({"doc/readme.txt", "zvkUpdateService.exe"}));
        EXPECT_EQ(bytesIn(QDir(checker->unpackFolder()).filePath("zvkUpdateService.exe")), "MZ old");
        EXPECT_EQ(bytesIn(package), earlier);
        EXPECT_EQ(QDir(checker->updateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"zvkUpdateService", "zvkUpdateService.zip"}));
    }

    const QByteArray newer = ZipBuilder().add("zvkUpdateService.exe", "MZ new").add("lib/a.dll", "a").bytes();
    ASSERT_EQ(install(newer).size(), 1);
    EXPECT_EQ(filesBelow(checker->unpackFolder()), QStringList({"lib/a.dll", "zvkUpdateService.exe"}));
    EXPECT_EQ(bytesIn(package), newer);
}

// The update folder on a small disk: a package that fits but unpacks to more than the disk
// holds is refused before anything is written, its headers honest; when they lie, the write
// that fills the disk is refused. Either way the earlier update stays and the reason is the
// disk's, told of the user's update folder (not of the hidden one the package unpacks in).
TEST_F(UpdateCheckerTest, NoRoomToUnpackKeepsTheEarlierUpdateAndSaysTheDiskIsFull)
{
    ASSERT_TRUE(QDir().mkpath(checker->updateFolder()));
    FullFilesystem disk(QStringLiteral("1m"), checker->updateFolder());
    SKIP_UNLESS_MOUNTED(disk);
    prompts.clear();
    offer();
    server.route(PackagePath, Route::ok(ZipBuilder().add("zvkUpdateService.exe", "MZ old").bytes()));
    prompts.answer(Prompts::Answer::Yes);
    checker->CheckUpdate();
    ASSERT_EQ(filesBelow(checker->unpackFolder()), QStringList({"zvkUpdateService.exe"}));

    QByteArray text;
    for (int line = 0; text.size() < (3 << 20); ++line) text += "line " + QByteArray::number(line) + " of the new part\n";
    const QByteArray large = ZipBuilder().add("data/part.txt", text).bytes();
    ASSERT_LT(large.size(), 512 * 1024);
    const FullFilesystem::Files before = disk.files();
    for (const QByteArray& zip : {large, ZipBuilder::withUnpackedSizes(large, 100)}) {
        prompts.clear();
        offer();
        server.route(PackagePath, Route::ok(zip));
        prompts.answer(Prompts::Answer::Yes);
        checker->CheckUpdate();
        ASSERT_EQ(shownAfterQuestion().size(), 1);
        const QString shown = shownAfterQuestion()[0];
        EXPECT_TRUE(shown.contains("No space left on device")) << shown.toStdString();
        EXPECT_FALSE(shown.contains(".incoming")) << shown.toStdString();
        if (zip == large) {
            EXPECT_TRUE(shown.contains(QStringLiteral("в папке %1 свободно").arg(QDir::toNativeSeparators(checker->unpackFolder()))))
                << shown.toStdString();
        }
        EXPECT_EQ(disk.changesSince(before), "");
    }
}

TEST_F(UpdateCheckerTest, AutomaticCheckRunsOnceAndOnlyWhenSwitchedOn)
{
    server.route(InfoPath, Route::ok("14;14.7.0;14.7.1\r\n"));
    checker->startAutoCheck([] { return false; }, 0);
    QTest::qWait(100);
    EXPECT_TRUE(server.requestedPaths().isEmpty());

    checker->startAutoCheck([] { return true; }, 0);
    EXPECT_TRUE(EventWait::until([&] { return !server.requestedPaths().isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(server.requestedPaths().size(), 1);
}
