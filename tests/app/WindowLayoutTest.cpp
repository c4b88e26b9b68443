/*
 * Tests WindowLayout, which loads an options XML of Form entries and ToolBar flags, reads and
 * writes their values in memory, and saves the document back. It also tests the Init start and
 * exit steps that use it. The fixture writes files into the FreshApp user folder, and each test
 * loads before reading. Reads with nothing loaded give the 777 default, and saves with nothing
 * loaded fail. The last tests drive Init::LoadOptionsXml and Init::SaveSettings through app()
 * state. They check that a bad file is set aside with one prompt, and that a refusing disk leaves
 * both files unchanged.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/InitShell.h"
#include "app/WindowLayout.h"
#include "platform/io/UnreadableFile.h"
#include "support/FreshApp.h"
#include "support/FullFilesystem.h"

namespace {

// The two twin forms test which entry a lookup takes. The odd form holds values that are not plain
// integers. The ToolBar1 flags mix 1, -1, 0 and a word.
const char* layoutText = R"(<?xml version="1.0" encoding="UTF-8"?>
<Options>
  <Form><Name>frmPlan</Name><Top>10</Top><Left>20</Left><Height>30</Height><Width>40</Width></Form>
  <Form><Name>twin</Name><Top>1</Top></Form>
  <Form><Name>twin</Name><Top>2</Top><Left>5</Left></Form>
  <Form><Name>odd</Name><Top>abc</Top><Left>-300</Left><Width>12.5</Width></Form>
  <ToolBar1><Buttons23>1</Buttons23><Buttons24>-1</Buttons24><Buttons27>0</Buttons27><Buttons28>yes</Buttons28></ToolBar1>
</Options>
)";

class WindowLayoutTest : public FreshApp {
protected:
    // Writes text into the user folder and returns the path; the open and write results are not
    // checked.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = QDir(userFolder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }
    QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A path that is never created, passed as the shipped copy when no fallback must exist.
    QString missing() { return QDir(userFolder.path()).filePath("none.xml"); }

    WindowLayout layout;
};

TEST_F(WindowLayoutTest, ReadsStoredPropertiesAnd777ForMissingOnes)
{
    ASSERT_TRUE(layout.LoadOptionsXml(write("Options.xml", layoutText), missing()));
    // Worked cases: names match case-sensitively, so FRMPLAN gives 777. The first twin gives Top
    // 1, and Left comes from the second twin (5) since the first lacks it. abc reads 0 and 12.5 is
    // cut to 12.
    const struct {
        const char* window;
        const char* property;
        qint32 value;
    } cases[] = {{"frmPlan", "Top", 10},          {"frmPlan", "Width", 40},   {"frmPlan", "WindowState", 777},
                 {"FRMPLAN", "Top", 777},         {"frmMetrics", "Top", 777}, {"twin", "Top", 1},
                 {"twin", "Left", 5},             {"odd", "Top", 0},          {"odd", "Left", -300},
                 {"odd", "Width", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.property);
        EXPECT_EQ(layout.ReadFormProp(c.window, c.property), c.value);
    }
}

TEST_F(WindowLayoutTest, ReadsFlagsAsBooleans)
{
    ASSERT_TRUE(layout.LoadOptionsXml(write("Options.xml", layoutText), missing()));
    // Any non-zero integer reads true, so 1 and -1 both do. 0, a word, a missing element, a
    // missing toolbar and an XPath that does not parse all read false.
    EXPECT_TRUE(layout.ReadOptionFlag("//ToolBar1", "Buttons23"));
    EXPECT_TRUE(layout.ReadOptionFlag("//ToolBar1", "Buttons24"));
    EXPECT_FALSE(layout.ReadOptionFlag("//ToolBar1", "Buttons27"));
    EXPECT_FALSE(layout.ReadOptionFlag("//ToolBar1", "Buttons28"));
    EXPECT_FALSE(layout.ReadOptionFlag("//ToolBar1", "Buttons99"));
    EXPECT_FALSE(layout.ReadOptionFlag("//ToolBar2", "Buttons23"));
    EXPECT_FALSE(layout.ReadOptionFlag("//[", "Buttons23"));
}

TEST_F(WindowLayoutTest, WritesOnlyElementsThatExist)
{
    const QString path = write("Options.xml", layoutText);
    ASSERT_TRUE(layout.LoadOptionsXml(path, missing()));
    layout.WriteFormProp("twin", "Left", 77);  // the first twin lacks Left: the second takes it
    layout.WriteFormProp("twin", "Top", 8);
    // frmPlan has no WindowState element, so this write is dropped and the reread still gives 777.
    layout.WriteFormProp("frmPlan", "WindowState", 2);
    layout.WriteOptionFlag("//ToolBar1", "Buttons27", true);
    // Buttons99 does not exist either, so the saved text must not gain it.
    layout.WriteOptionFlag("//ToolBar1", "Buttons99", true);
    ASSERT_TRUE(layout.SaveOptionsXml(path));

    WindowLayout reread;
    ASSERT_TRUE(reread.LoadOptionsXml(path, missing()));
    EXPECT_EQ(reread.ReadFormProp("twin", "Left"), 77);
    EXPECT_EQ(reread.ReadFormProp("twin", "Top"), 8);
    EXPECT_EQ(reread.ReadFormProp("frmPlan", "WindowState"), 777);
    EXPECT_TRUE(reread.ReadOptionFlag("//ToolBar1", "Buttons27"));
    EXPECT_FALSE(read(path).contains("Buttons99"));
    EXPECT_FALSE(read(path).contains("WindowState"));
}

TEST_F(WindowLayoutTest, MissingUserFileIsSeededFromTheShippedCopy)
{
    const QString shipped = write("shipped.xml", layoutText);
    const QString user = QDir(userFolder.path()).filePath("Options.xml");
    // With no user file, the shipped copy is loaded, and the save below creates the user file from
    // it.
    ASSERT_TRUE(layout.LoadOptionsXml(user, shipped));
    EXPECT_EQ(layout.ReadFormProp("frmPlan", "Top"), 10);
    ASSERT_TRUE(layout.SaveOptionsXml(user));
    EXPECT_TRUE(read(user).contains("frmPlan"));
}

TEST_F(WindowLayoutTest, DamagedUserFileFailsButIsRepairedFromTheShippedCopy)
{
    const QString shipped = write("shipped.xml", layoutText);
    const QString user = write("Options.xml", "<Options><Form>");
    // Load reports false for the damaged user file, yet the shipped copy is in memory. Reads
    // therefore work, and the save replaces the damage with a file that parses.
    EXPECT_FALSE(layout.LoadOptionsXml(user, shipped));
    EXPECT_EQ(layout.ReadFormProp("frmPlan", "Top"), 10);
    ASSERT_TRUE(layout.SaveOptionsXml(user));
    WindowLayout reread;
    EXPECT_TRUE(reread.LoadOptionsXml(user, missing()));
}

TEST_F(WindowLayoutTest, NothingLoadedWritesNothing)
{
    const QString user = write("Options.xml", "not xml at all");
    // Nothing is loaded, so reads give 777 and the save refuses; the unparsable file stays byte
    // for byte.
    EXPECT_FALSE(layout.LoadOptionsXml(user, missing()));
    EXPECT_EQ(layout.ReadFormProp("frmPlan", "Top"), 777);
    EXPECT_FALSE(layout.SaveOptionsXml(user));
    EXPECT_EQ(read(user), QByteArray("not xml at all"));

    WindowLayout none;
    const QString fresh = QDir(userFolder.path()).filePath("fresh.xml");
    // With no file and no shipped copy, the save must not create the fresh path.
    EXPECT_FALSE(none.LoadOptionsXml(fresh, missing()));
    EXPECT_FALSE(none.SaveOptionsXml(fresh));
    EXPECT_FALSE(QFile::exists(fresh));
}

// The start turns layout keeping off when the file does not load, whatever was stored;
// the damaged (or oversized) file is set aside under the date and the user told once
// which file, why and where it went.
TEST_F(WindowLayoutTest, FailedLoadSetsTheFileAsideAndTurnsLayoutKeepingOff)
{
    // Two cases: text that is not XML, and a file one byte over UnreadableFile::maxSize. Each must
    // name its own reason in the prompt.
    const struct {
        const char* what;
        QByteArray text;
        qint64 size;
        const char* why;
    } cases[] = {
        {"damaged", "<broken", 0, "не XML"},
        {"oversized", "", UnreadableFile::maxSize + 1, "слишком велик"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        const QString user = write("Options.xml", c.text);
        // The oversized case starts empty and is grown by resize, so no large buffer is built in
        // memory.
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(user, c.size));
        }
        // A program folder that does not exist, so there is no shipped copy to fall back on.
        app().programFolder = userFolder.path() + "/nowhere";
        // Set true first, so the test proves the failed load is what turns it off.
        app().settings.flagSaveForms = true;
        EXPECT_FALSE(Init::LoadOptionsXml());
        EXPECT_FALSE(app().settings.flagSaveForms);
        EXPECT_FALSE(QFile::exists(user));
        // Exactly one set-aside copy must match the dated name pattern with the unreadable suffix.
        const QStringList aside = QDir(userFolder.path()).entryList({"Options.xml.2024-03-05*.unreadable"});
        ASSERT_EQ(aside.size(), 1);
        ASSERT_EQ(prompts.shown().size(), 1u);
        const QString told = prompts.shown().front().text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(user)) && told.contains(aside.front()) &&
                    told.contains(QString::fromUtf8(c.why)))
            << told.toStdString();
        // Removed, so the next case again finds exactly one set-aside file.
        QFile::remove(QDir(userFolder.path()).filePath(aside.front()));
    }
}

// Runs the exit test once for each Refusal value instantiated below.
class WindowLayoutOnARefusingDiskTest : public WindowLayoutTest,
                                        public ::testing::WithParamInterface<FullFilesystem::Refusal> {};

// At exit on a full or read-only disk the layout file and the settings file stay byte for
// byte, and the user is told once which could not be written.
TEST_P(WindowLayoutOnARefusingDiskTest, TheExitKeepsTheFilesAndSaysWhich)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    // User data and the settings file live on the refusable disk. The shipped copy lives in the
    // ordinary user folder, so only the disk's files are at stake.
    app().setUserDataFolder(disk.path());
    app().setSettingsBackend(std::make_unique<QSettings>(disk.filePath("settings.ini"), QSettings::IniFormat));
    app().programFolder = userFolder.path();
    write("Options.xml", layoutText);
    Init::LoadSettings();
    ASSERT_TRUE(Init::LoadOptionsXml());
    // A first save on the working disk creates exactly the two files, with no prompt; they form
    // the baseline.
    Init::SaveSettings();
    ASSERT_EQ(disk.files().size(), 2u);
    ASSERT_TRUE(prompts.shown().empty()) << prompts.texts().join(u'\n').toStdString();
    // Both the layout and a setting change, so the exit has something to write to each file.
    app().optionsDoc.WriteFormProp("frmPlan", "Top", 99);
    app().settings.okrCoord = QStringLiteral("0.0");
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());

    Init::SaveSettings();

    // No byte of either file changed, though both writes were refused.
    EXPECT_EQ(disk.changesSince(before), "");
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QString told = prompts.shown().front().text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(disk.filePath("settings.ini"))) &&
                told.contains(QDir::toNativeSeparators(disk.filePath("Options.xml"))))
        << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, WindowLayoutOnARefusingDiskTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
