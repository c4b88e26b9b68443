/*
 * Tests how Init::LoadSettings and Init::SaveSettings move app().settings and the recent-file list
 * to and from the Startup section of an INI file. The fixture points the settings backend at
 * settings.ini in the fresh user folder, and start() mimics a program run by resetting the
 * in-memory values and then loading. Tests seed or edit the store with put and remove, call start
 * again, and compare the loaded values, the stored text and the prompts shown. Cases cover
 * first-run defaults, corrected zero and missing values, unreadable values and whole files, range
 * checks on bounds, saving through symlinks, and full disks.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/InitShell.h"
#include "app/SettingsStore.h"
#include "app/WindowLayout.h"
#include "support/FreshApp.h"
#include "support/FullFilesystem.h"

namespace {

class SettingsStoreTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        iniPath = userFolder.filePath("settings.ini");
        // Each test gets its own INI file, so nothing loaded comes from another test.
        app().setSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
    }
    QSettings& store() { return app().settingsBackend(); }
    // Values are read back as text under the Startup group, because the tests compare the exact
    // stored forms such as True or 0.00.
    QString stored(const QString& key) { return store().value("Startup/" + key).toString(); }
    void put(const QString& key, const QString& value) { store().setValue("Startup/" + key, value); }
    // A run of the program: fresh in-memory values, then the start's settings step.
    void start()
    {
        app().settings = Settings{};
        // The recent-file list is emptied too, so entries seen after loading come only from the
        // store.
        app().recentFiles.clear();
        Init::LoadSettings();
    }

    QString iniPath;
};

TEST_F(SettingsStoreTest, FirstStartWritesTheDefaultsAndReadsNothing)
{
    app().recentFiles.add("/somewhere/kept.in4");
    // The entry added beforehand survives, so a load that finds no stored files leaves the list
    // alone.
    Init::LoadSettings();

    // Defaults are written in their stored forms: booleans as True or False, okrSquare with four
    // decimals and okrCoord with two, FileName as the name part only.
    const struct {
        const char* key;
        const char* text;
    } expected[] = {{"PO_Sartol", "True"},   {"flagSklFio", "True"},   {"flagNanoCad", "True"},
                    {"flagSaveForms", "False"}, {"maxSumj", "3"},       {"Chuvstvit", "3"},
                    {"okrSquare", "0.0000"}, {"okrCoord", "0.00"},     {"HeightPoints", "1.8"},
                    {"HeightSquare", "2.5"}, {"numVer_GIS", "6.1.8.7"}, {"VerGoogle", "160"},
                    {"File1", ""},           {"File6", ""},            {"FileName", "новый.in4"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(store().contains(QStringLiteral("Startup/") + e.key));
        EXPECT_EQ(stored(e.key), QString::fromUtf8(e.text));
    }
    // autoUpdate is not among the keys written on first start, yet it loads as true on the next
    // start.
    EXPECT_FALSE(store().contains("Startup/autoUpdate"));
    EXPECT_EQ(stored("PathBase"), app().defaultPathBase());
    EXPECT_EQ(app().recentFiles.entries(), QStringList{"/somewhere/kept.in4"});
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(SettingsStoreTest, SecondStartReadsTheDefaultsBack)
{
    start();
    // The first start writes the defaults and the second reads them back.
    start();
    const Settings defaults;
    const Settings& s = app().settings;
    EXPECT_EQ(s.okrCoord, "0.00");
    EXPECT_EQ(s.maxSumj, 3);
    EXPECT_EQ(s.Chuvstvit, 3.0);
    EXPECT_FLOAT_EQ(s.HeightPoints, 1.8f);
    EXPECT_TRUE(s.flagSklFio);
    EXPECT_TRUE(s.autoUpdate);
    EXPECT_EQ(s.FullFilename, defaults.FullFilename);
    EXPECT_EQ(s.PathBase, app().defaultPathBase());
    EXPECT_TRUE(prompts.shown().empty());
}

// A store written with zeros by an earlier run gets working values back.
TEST_F(SettingsStoreTest, ZeroValuesAreCorrected)
{
    start();
    put("maxSumj", "0");
    put("Chuvstvit", "0");
    put("HeightProm", "0");
    put("HeightSquare", "0");
    put("HeightText", "7");
    put("okrCoord", "");
    put("SnapPlan", "False");
    put("flagUgod", "True");
    // Expected after this start: maxSumj 0 becomes 3, Chuvstvit 0 becomes 1, an empty okrCoord
    // becomes 0.000, HeightText and HeightProm come out as 2 and HeightSquare as 2.5, and SnapPlan
    // is set, while flagUgod keeps the True that was stored.
    start();
    const Settings& s = app().settings;
    EXPECT_EQ(s.maxSumj, 3);
    EXPECT_EQ(s.Chuvstvit, 1.0);
    EXPECT_EQ(s.okrCoord, "0.000");
    EXPECT_EQ(s.okrSquare, "0.0000");
    EXPECT_FLOAT_EQ(s.HeightText, 2);
    EXPECT_FLOAT_EQ(s.HeightProm, 2);
    EXPECT_FLOAT_EQ(s.HeightSquare, 2.5);
    EXPECT_TRUE(s.SnapPlan);
    EXPECT_TRUE(s.flagUgod);  // the other switches keep what was read
}

TEST_F(SettingsStoreTest, OneZeroHeightIsKept)
{
    start();
    put("HeightProm", "0");
    // Unlike the previous test, a single zero HeightProm is kept and okrCoord stays 0.00, so that
    // key alone does not trigger the corrections seen above.
    start();
    EXPECT_FLOAT_EQ(app().settings.HeightProm, 0);
    EXPECT_EQ(app().settings.okrCoord, "0.00");
}

TEST_F(SettingsStoreTest, MissingKeysTakeTheirDefaults)
{
    start();
    store().remove("Startup/Chuvstvit");
    store().remove("Startup/maxSumj");
    store().remove("Startup/PathBase");
    // autoUpdate, absent after the first start, is read once it is present.
    put("autoUpdate", "False");
    start();
    EXPECT_EQ(app().settings.Chuvstvit, 3.0);
    EXPECT_EQ(app().settings.maxSumj, 3);
    EXPECT_EQ(app().settings.PathBase, app().defaultPathBase());
    EXPECT_FALSE(app().settings.autoUpdate);
}

TEST_F(SettingsStoreTest, UnreadableValuesKeepTheirDefaultsAndAreReportedOnce)
{
    start();
    // Five values that cannot be parsed for their fields are stored, including an empty number and
    // yes for a boolean; the quoted text, the comma decimal and File6 must still load.
    put("HeightText", "abc");
    put("maxSumj", "40000");  // beyond a 16-bit integer
    put("VerGoogle", "12x");
    put("flagAnalizSave", "yes");
    put("Dotr", "");
    put("NazvOrganiz", "ТОВ \"Земля\"");
    put("RadiusA", "0,75");
    put("File6", "/data/a.in4");
    start();
    const Settings& s = app().settings;
    EXPECT_FLOAT_EQ(s.HeightText, 2);
    EXPECT_EQ(s.maxSumj, 3);
    EXPECT_EQ(s.VerGoogle, 160);
    EXPECT_TRUE(s.flagAnalizSave);
    EXPECT_FLOAT_EQ(s.Dotr, 5);
    EXPECT_EQ(s.NazvOrganiz, "ТОВ \"Земля\"");
    EXPECT_EQ(s.RadiusA, 0.75);
    EXPECT_EQ(app().recentFiles.entries(), QStringList{"/data/a.in4"});
    // All bad keys are gathered into one warning rather than one prompt each; the comma decimal in
    // RadiusA is accepted and so is not named.
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QString told = prompts.shown()[0].text;
    EXPECT_TRUE(told.startsWith("Ошибка чтения данных: ")) << told.toStdString();
    for (const char* key : {"HeightText", "maxSumj", "VerGoogle", "flagAnalizSave", "Dotr"})
        EXPECT_TRUE(told.contains(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(told.contains("RadiusA"));
    EXPECT_EQ(prompts.shown()[0].title, "Внимание");
}

// A settings file that cannot be read (its format broken, or no section of ours in it) is
// set aside under the date rather than overwritten with the defaults, the defaults are
// used, and the user is told once which file and why.
TEST_F(SettingsStoreTest, AnUnreadableFileIsSetAsideAndTheDefaultsUsed)
{
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"broken section", "[Startup\nHeightText=7\n"},
        {"not settings at all", QByteArray("\x01\x02\xff garbage\x00\x00", 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        // Set-aside copies left by the previous case are removed so the check finds only the one
        // made now.
        for (const QString& old : QDir(userFolder.path()).entryList({"settings.ini*"})) QFile::remove(userFolder.filePath(old));
        {
            QFile file(iniPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        // A new backend is created after writing so it reads the seeded bytes as they now are.
        app().setSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
        start();
        const QString aside = iniPath + ".2024-03-05.unreadable";
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The set-aside copy must hold exactly the original bytes.
        EXPECT_EQ(kept.readAll(), c.text);
        EXPECT_FLOAT_EQ(app().settings.HeightText, Settings{}.HeightText);
        EXPECT_EQ(stored("okrCoord"), "0.00");  // the defaults written afresh
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.shown()[0].text.contains(QDir::toNativeSeparators(iniPath)) &&
                    prompts.shown()[0].text.contains(QDir::toNativeSeparators(aside)))
            << prompts.shown()[0].text.toStdString();
    }
}

TEST_F(SettingsStoreTest, BooleansAndNumbersReadTheStoredForms)
{
    start();
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"True", true}, {"false", false}, {"0", false}, {"-1", true}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        put("razrIdDubl", c.text);
        start();
        EXPECT_EQ(app().settings.razrIdDubl, c.value);
    }
    put("Purpose_Value", "2.5");  // halves go to the even neighbour
    start();
    EXPECT_EQ(app().settings.Purpose_Value, 2);
}

TEST_F(SettingsStoreTest, KeyNamesIgnoreLetterCase)
{
    start();
    // With the mixed-case key removed and an upper-case one stored, the value is still found.
    store().remove("Startup/FullFileName");
    put("FULLFILENAME", "/work/kv.in4");
    start();
    EXPECT_EQ(app().settings.FullFilename, "/work/kv.in4");

    app().settings.FullFilename = "/work/other.in4";
    Init::SaveSettings();
    // Saving writes back under the spelling already in the file rather than adding a second key.
    EXPECT_EQ(stored("FULLFILENAME"), "/work/other.in4");
    EXPECT_FALSE(store().contains("Startup/FullFileName"));
    EXPECT_EQ(stored("FileName"), "other.in4");  // the name part of the full path
}

TEST_F(SettingsStoreTest, RecentFilesKeepOlderEntriesBelowNewerOnes)
{
    start();
    // Six slots, File1 to File6, are seeded, and File6 loads as the newest entry.
    for (int n = 1; n <= 6; ++n) put(QString("File%1").arg(n), QString("/old/%1.in4").arg(n));
    put("File3", "/old/6.in4");  // one path under two keys
    start();
    // Loading walks from File6 down to File1 and keeps only the first of duplicate paths, so the
    // copy under File3 is dropped and five entries remain.
    EXPECT_EQ(app().recentFiles.entries(),
              QStringList({"/old/6.in4", "/old/5.in4", "/old/4.in4", "/old/2.in4", "/old/1.in4"}));

    app().recentFiles.clear();
    app().recentFiles.add("/new/b.in4");
    app().recentFiles.add("/new/a.in4");
    Init::SaveSettings();
    // The newest entry is saved to File6 and older ones fill downward; slots below the two new
    // entries keep their old text, as File4 shows.
    EXPECT_EQ(stored("File6"), "/new/a.in4");
    EXPECT_EQ(stored("File5"), "/new/b.in4");
    EXPECT_EQ(stored("File4"), "/old/4.in4");
    start();
    EXPECT_EQ(app().recentFiles.entries().mid(0, 3), QStringList({"/new/a.in4", "/new/b.in4", "/old/4.in4"}));
}

// Land-use columns hold commas; an INI file edited by hand keeps them unquoted.
TEST_F(SettingsStoreTest, TextsWithCommasReadWhole)
{
    start();
    // The store is synced first so the appended line follows settings the backend has already
    // written to disk.
    store().sync();
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("DefUgod2=010,011,012:Рілля\n");
    file.close();
    app().setSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
    start();
    // QSettings normally splits an unquoted comma list into a string list, but the loader keeps
    // the raw text whole; DefUgod2 lands at index 1, so the numbered keys start at 1.
    EXPECT_EQ(app().settings.DefUgod[1], "010,011,012:Рілля");
}

TEST_F(SettingsStoreTest, SavedValuesReadBackExactly)
{
    start();
    Settings& s = app().settings;
    s.HeightSmeg = 3.25;
    s.HeightPoints = 1.7f;
    s.VerGoogle = 812;
    s.flagSaveForms = true;
    s.Sostavil = "Іваненко І.І.";
    // A copy is taken before saving, so the comparison is with the values set here, not with what
    // reloading produced.
    const Settings saved = s;
    Init::SaveSettings();
    start();
    // Exact equality on the floating values requires the stored text to read back without loss.
    EXPECT_EQ(app().settings.HeightSmeg, saved.HeightSmeg);
    EXPECT_EQ(app().settings.HeightPoints, saved.HeightPoints);
    EXPECT_EQ(app().settings.VerGoogle, 812);
    EXPECT_TRUE(app().settings.flagSaveForms);
    EXPECT_EQ(app().settings.Sostavil, saved.Sostavil);
}

// A bound on outside input or on a wait that is out of its range is named at start, and
// its default used; a sound one is kept.
TEST_F(SettingsStoreTest, BoundsOutOfTheirRangeAreNamedAndTakeTheirDefaults)
{
    start();
    // -5 and 0 fall outside the allowed ranges, while 1048576 lies inside.
    put("NetQueueMaxBytes", "-5");
    put("TileLoadTimeoutMs", "0");
    put("TileMaxBytes", "1048576");
    prompts.clear();
    start();
    const Settings defaults;
    EXPECT_EQ(app().settings.NetQueueMaxBytes, defaults.NetQueueMaxBytes);
    EXPECT_EQ(app().settings.TileLoadTimeoutMs, defaults.TileLoadTimeoutMs);
    EXPECT_EQ(app().settings.TileMaxBytes, 1048576);
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QString told = prompts.shown()[0].text;
    // The message names the key, the value read, the permitted range and the default taken
    // instead; all out-of-range bounds share one prompt.
    EXPECT_TRUE(told.contains(QStringLiteral("NetQueueMaxBytes = -5 (допустимо от 1 до 2147483647), взято %1")
                                  .arg(defaults.NetQueueMaxBytes)))
        << told.toStdString();
    EXPECT_TRUE(told.contains("TileLoadTimeoutMs = 0")) << told.toStdString();
    EXPECT_FALSE(told.contains("TileMaxBytes")) << told.toStdString();
}

// Settings and the window layout kept as links (a dotfile manager's) are saved where the
// links lead; the links stay, and nothing is left beside either file.
TEST_F(SettingsStoreTest, SettingsAndLayoutKeptAsLinksAreSavedThroughThem)
{
    start();
    QTemporaryDir dotfiles;
    const QString realSettings = dotfiles.filePath("sartol.conf");
    // The settings file is moved into the dotfiles folder and replaced by a symlink to it.
    ASSERT_TRUE(QFile::rename(iniPath, realSettings));
    ASSERT_TRUE(QFile::link(realSettings, iniPath));
    const QString realLayout = dotfiles.filePath("Options.xml");
    QFile layout(realLayout);
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("<Options><Form><Name>frmPlan</Name><Top>10</Top></Form></Options>");
    layout.close();
    // The options file's folder may not exist yet in a fresh user folder, so it is made before the
    // link.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(app().optionsFile()).absolutePath()));
    ASSERT_TRUE(QFile::link(realLayout, app().optionsFile()));
    app().setSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
    start();
    ASSERT_TRUE(app().optionsDoc.LoadOptionsXml(app().optionsFile(), QString()));
    app().optionsDoc.WriteFormProp("frmPlan", "Top", 42);
    app().settings.Sostavil = "Петренко П.П.";
    prompts.clear();

    Init::SaveSettings();

    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join(" | ").toStdString();
    // Both paths are still symlinks after the save, and the new content has reached the files they
    // point to.
    EXPECT_EQ(QFileInfo(iniPath).symLinkTarget(), realSettings);
    EXPECT_EQ(QFileInfo(app().optionsFile()).symLinkTarget(), realLayout);
    EXPECT_EQ(QSettings(realSettings, QSettings::IniFormat).value("Startup/Sostavil").toString(), "Петренко П.П.");
    WindowLayout reread;
    ASSERT_TRUE(reread.LoadOptionsXml(realLayout, QString()));
    EXPECT_EQ(reread.ReadFormProp("frmPlan", "Top"), 42);
    // Only the two real files are in the dotfiles folder, so the save left no temporary or backup
    // file beside them.
    EXPECT_EQ(QDir(dotfiles.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"Options.xml", "sartol.conf"}));
}

// The settings need room only where they are kept: a full temporary folder does not stop
// them.
TEST_F(SettingsStoreTest, SettingsNeedRoomOnlyWhereTheyAreKept)
{
    start();
    FullFilesystem temporary;
    SKIP_UNLESS_MOUNTED(temporary);
    temporary.fill();
    const QByteArray before = qgetenv("TMPDIR");
    // TMPDIR is pointed at the full filesystem, so a save that depended on the temporary folder
    // would fail; it is restored before the checks run.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    app().settings.Sostavil = "Петренко П.П.";
    prompts.clear();
    Init::SaveSettings();
    qputenv("TMPDIR", before);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(stored("Sostavil"), "Петренко П.П.");
}

// A disk where the settings are kept, full or with a few pages left (too few for a text of
// some 12 KB and what writing it takes), is told in the disk's own words, and the settings
// stay.
TEST_F(SettingsStoreTest, ADiskWithTooLittleRoomIsToldInItsOwnWords)
{
    // A Sostavil of 12000 characters makes the file about 12 KB, more than the 4096 or 12288 bytes
    // left in two of the cases.
    const QString longName(12000, u'x');
    for (const qint64 left : {qint64(0), qint64(4096), qint64(12288)}) {
        SCOPED_TRACE(left);
        FullFilesystem kept;
        SKIP_UNLESS_MOUNTED(kept);
        const QString keptPath = kept.filePath("sartol.conf");
        app().setSettingsBackend(std::make_unique<QSettings>(keptPath, QSettings::IniFormat));
        start();
        app().settings.Sostavil = longName;
        Init::SaveSettings();
        // A snapshot of the files is taken before filling, so any change made by the failed save
        // can be detected.
        const FullFilesystem::Files unchanged = kept.files();
        kept.fillLeaving(left);
        app().settings.Sostavil = QString(longName).replace(u'x', u'y');
        prompts.clear();
        Init::SaveSettings();
        ASSERT_EQ(prompts.shown().size(), 1u);
        // The prompt carries the system's own error text.
        EXPECT_TRUE(prompts.shown()[0].text.contains("No space left on device")) << prompts.shown()[0].text.toStdString();
        // An empty change list means the earlier settings file is untouched.
        EXPECT_EQ(kept.changesSince(unchanged), "");
        // The backend goes back to the user folder before the filesystem object goes out of scope
        // at the end of the iteration.
        app().setSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
    }
}

}  // namespace
