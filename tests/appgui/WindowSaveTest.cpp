#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "app/XmlOpening.h"
#include "app/gui/MainCommands.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "formats/xml/LoadingXML.h"
#include "model/mProj.h"
#include "platform/ui/gui/jTComboD.h"
#include "platform/xml/XmlOps.h"
#include "support/StartedProgram.h"
#include "support/TreeNodeClick.h"
#include "support/XmlLeaves.h"

namespace {

const QString kEveryBlockTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// A file to open: the fixture, or the fixture changed by a rule.
struct Opened {
    const char* name;
    QByteArray (*bytes)();
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every region and district of the file, the executor's, the owners', the lessees', the
// neighbours' and all the others, in the words users abbreviate them with.
QByteArray everyPlaceAbbreviated()
{
    QString xml = QString::fromUtf8(readFile(kEveryBlockTwice));
    xml.replace(QRegularExpression(QStringLiteral("<Region>(Регіон[^<]*)</Region>")),
                QStringLiteral("<Region>\\1 обл.</Region>"));
    xml.replace(QRegularExpression(QStringLiteral("<District>(Район[^<]*)</District>")),
                QStringLiteral("<District>\\1 р-н</District>"));
    return xml.toUtf8();
}

const Opened kOpened[] = {
    {"AsTheFileGivesIt", [] { return readFile(kEveryBlockTwice); }},
    {"EveryPlaceAbbreviated", everyPlaceAbbreviated},
};

// The regions, districts and document types among a file's leaves.
QStringList placesAndTypes(const QStringList& leaves)
{
    static const QRegularExpression named(QStringLiteral("/(Region|District|DocumentType) = "));
    return leaves.filter(named);
}

// The program as a user runs it, with its dictionaries: a file opened from the menu,
// every node of the tree clicked, so that each editor reads its object and writes it back
// when the next one is clicked, and File > Save. The file saved holds what the program
// saves of the file without the window, and neither writes a region, a district or a
// document type in another form than the file's.
class WindowSaveTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        commands = window->findChild<MainCommands*>();
        tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
        ASSERT_NE(tree, nullptr);
    }

    QString copy(const QString& name)
    {
        const QString file = work.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(opened);
        return file;
    }

    // Open and save with no window: the reader, then the writer.
    QByteArray savedHeadless()
    {
        QString file = copy(QStringLiteral("без вікна.xml"));
        LoadingXML loader;
        const auto project = XmlOpening(loader).OpenXml(file);
        EXPECT_TRUE(project);
        if (!project) return {};
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, file);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        app().curProj.reset();
        return readFile(file);
    }

    // File > Open; the file opened.
    QString openInTheWindow()
    {
        const QString file = copy(QStringLiteral("у вікні.xml"));
        prompts.answerFile(file);
        menu("mnuFileOpen");
        EXPECT_TRUE(app().curProj);
        tree->expandAll();
        return file;
    }

    // File > Save, which asks nothing; the bytes saved.
    QByteArray saveInTheWindow(const QString& file)
    {
        prompts.clear();
        menu("mnuFileSave");
        for (const auto& shown : prompts.shown()) ADD_FAILURE() << shown.text.toStdString();
        return readFile(file);
    }

    void menu(const char* name)
    {
        QAction* item = commands->commands().action(QLatin1String(name));
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
    }

    // Every node of the tree clicked with the mouse, the first again at the end, so that
    // the last editor is left too.
    void clickEveryNode()
    {
        QStringList keys;
        for (QTreeWidgetItemIterator item(tree); *item; ++item) keys << (*item)->data(0, Qt::UserRole).toString();
        ASSERT_GT(keys.size(), 5);
        keys << keys.front();
        for (const QString& key : keys) click(key);
    }

    void click(const QString& key)
    {
        ASSERT_TRUE(TreeNodeClick::click(*tree, key)) << key.toStdString();
        ASSERT_EQ(tree->currentItem(), TreeNodeClick::itemOf(*tree, key)) << key.toStdString();
    }

    template <class Control>
    Control* shown(const char* name) const
    {
        return window->attributePanel()->findChild<Control*>(QLatin1String(name));
    }

    MainCommands* commands = nullptr;
    QTreeWidget* tree = nullptr;
    QByteArray opened = readFile(kEveryBlockTwice);
    QTemporaryDir work;
};

class WindowSaveOfEachFileTest : public WindowSaveTest, public ::testing::WithParamInterface<Opened> {
protected:
    void SetUp() override
    {
        WindowSaveTest::SetUp();
        opened = GetParam().bytes();
    }
};

TEST_P(WindowSaveOfEachFileTest, EveryEditorShownAndLeftSavesWhatTheHeadlessSaveSaves)
{
    const QStringList headless = XmlLeaves(savedHeadless()).list();
    const QString file = openInTheWindow();
    clickEveryNode();
    const QStringList window = XmlLeaves(saveInTheWindow(file)).list();
    ASSERT_GT(headless.size(), 400);
    EXPECT_EQ(XmlLeaves::lacking(headless, window).join(u'\n').toStdString(), "") << "lost in the window";
    EXPECT_EQ(XmlLeaves::lacking(window, headless).join(u'\n').toStdString(), "") << "gained in the window";

    const QStringList given = placesAndTypes(XmlLeaves(opened).list());
    EXPECT_EQ(XmlLeaves::lacking(placesAndTypes(headless), given).join(u'\n').toStdString(), "") << "written anew";
    EXPECT_EQ(XmlLeaves::lacking(placesAndTypes(window), given).join(u'\n').toStdString(), "") << "written anew";
}

INSTANTIATE_TEST_SUITE_P(Files, WindowSaveOfEachFileTest, ::testing::ValuesIn(kOpened),
                         [](const auto& info) { return std::string(info.param.name); });

// What the user changes is written, in the dictionary's form: another passport type chosen
// for the owner, another region typed into the quarter's KOATUU code.
TEST_F(WindowSaveTest, AValueTheUserChangesIsWrittenInTheDictionarysForm)
{
    const QString file = openInTheWindow();
    click(QStringLiteral("O_00001"));
    auto* type = shown<jTComboD>("PP2CVlPaspTip");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->Code(), QStringLiteral("ПВ"));
    const int abroad = type->findData(QStringLiteral("ПЗ"));
    ASSERT_GE(abroad, 0);
    type->setCurrentIndex(abroad);
    emit type->activated(abroad);
    click(QStringLiteral("Root"));
    auto* region = shown<QLineEdit>("DSTCadastrKOATUU(0)");
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(region->text(), QStringLiteral("53"));
    region->selectAll();
    QTest::keyClicks(region, QStringLiteral("32"));
    const QByteArray saved = saveInTheWindow(file);

    XmlDoc document;
    ASSERT_TRUE(document.loadBytes(saved));
    const auto at = [&document](const char* path) {
        return XmlOps::text(XmlOps::selectSingle(document.root(), QString::fromUtf8(path)));
    };
    EXPECT_EQ(at("//ProprietorInfo//Passport/DocumentType"),
              QStringLiteral("Паспорт громадянина України для виїзду за кордон"));
    EXPECT_EQ(at("//ParcelLocationInfo/Region"), QStringLiteral("Київська область"));
}

}  // namespace
