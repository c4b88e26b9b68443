#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "app/In4Opening.h"
#include "app/XmlOpening.h"
#include "app/gui/MainCommands.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "formats/xml/LoadingXML.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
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

// A parcel with its owners and its executor, where every region and district of the file,
// the parcel's location among them, is the case's, under the case's KOATUU code.
struct PlaceCase {
    const char* name;
    const char* koatuu;
    const char* region;
    const char* district;
    // The location an IN4 file, which carries the code alone, gives the parcel again.
    const char* regionOfTheCode;
    const char* districtOfTheCode;
};

const PlaceCase kPlaces[] = {
    {"DistrictRenamedUnderItsOldCode", "5320486300", "Полтавська область", "Миргородський район", "Полтавська область",
     "Гадяцький район"},
    {"NoPlaceNamed", "5320486300", "Регіон", "Район", "Полтавська область", "Гадяцький район"},
    {"Abbreviated", "5320486300", "Полтавська обл.", "Гадяцький р-н", "Полтавська область", "Гадяцький район"},
    {"KyivAsACity", "8036100000", "м. Київ", "Голосіївський район", "м.Київ", "Голосіївський район"},
    {"KyivByName", "8036100000", "Київ", "Голосіївський р-н", "м.Київ", "Голосіївський район"},
    {"KyivWithoutABlank", "8036100000", "м.Київ", "Голосіївський", "м.Київ", "Голосіївський район"},
    {"Sevastopol", "8500000000", "м. Севастополь", "м. Севастополь", "м.Севастополь", ""},
    {"CrimeaAbbreviated", "0110100000", "АР Крим", "м. Сімферополь", "Автономна Республіка Крим", "м. Сімферополь"},
    {"Crimea", "0110100000", "Автономна Республіка Крим", "м.Сімферополь", "Автономна Республіка Крим",
     "м. Сімферополь"},
};

QByteArray withPlaces(const PlaceCase& place)
{
    QString xml = QString::fromUtf8(readFile(QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/surveyed_parcel.xml")));
    xml.replace(QStringLiteral("4625586200:06"), QString::fromUtf8(place.koatuu) + QStringLiteral(":06"));
    xml.replace(QStringLiteral("<Region>Регіон</Region>"),
                QStringLiteral("<Region>%1</Region>").arg(QString::fromUtf8(place.region)));
    xml.replace(QStringLiteral("<District>Район</District>"),
                QStringLiteral("<District>%1</District>").arg(QString::fromUtf8(place.district)));
    return xml.toUtf8();
}

// The regions and districts among a file's leaves: all, those of the parcel's location,
// or those of the owners' addresses.
enum class Places { All, Location, Owners };

QStringList places(const QByteArray& xml, Places which = Places::All)
{
    static const QRegularExpression named(QStringLiteral("/(Region|District) = "));
    const QStringList found = XmlLeaves(xml).list().filter(named);
    switch (which) {
    case Places::All: return found;
    case Places::Location: return found.filter(QStringLiteral("/ParcelLocationInfo/"));
    case Places::Owners: return found.filter(QStringLiteral("/ProprietorInfo/"));
    }
    return {};
}

class PlacesAsReadTest : public WindowSaveTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
    void SetUp() override
    {
        WindowSaveTest::SetUp();
        opened = withPlaces(GetParam());
        given = places(opened);
        ASSERT_EQ(given.size(), 8) << given.join(u'\n').toStdString();
    }

    // The places of a saved file against the file's own: none lost, none gained.
    void expectAsGiven(const QByteArray& saved, const char* where) const
    {
        const QStringList written = places(saved);
        EXPECT_EQ(XmlLeaves::lacking(given, written).join(u'\n').toStdString(), "") << where << ": lost";
        EXPECT_EQ(XmlLeaves::lacking(written, given).join(u'\n').toStdString(), "") << where << ": written anew";
    }

    QStringList given;
};

// Opened and saved untouched, with the dictionaries loaded, without the window and in
// it: every region and district is written as the file gave it, the parcel's location
// whatever the dictionaries name the code's place, and no word is added to Kyiv,
// Sevastopol or Crimea.
TEST_P(PlacesAsReadTest, AnUntouchedSaveWritesEveryPlaceAsRead)
{
    ASSERT_FALSE(app().regionNames.value(QStringLiteral("53")).isEmpty()) << "the dictionaries are loaded";
    expectAsGiven(savedHeadless(), "headless");
    const QString file = openInTheWindow();
    clickEveryNode();
    expectAsGiven(saveInTheWindow(file), "in the window");
}

// Through IN4, which carries the KOATUU code and the owners' addresses but not the
// location's names: the addresses come back as the file gave them, the location as the
// dictionaries name the code's place, with a word only where the place takes one, and
// the IN4 save says that the location's names stay behind.
TEST_P(PlacesAsReadTest, ThroughIn4TheAddressesComeBackAsReadAndTheLocationFromTheCode)
{
    const PlaceCase& place = GetParam();
    const QString xml = copy(QStringLiteral("ділянка.xml"));
    QString in4 = work.filePath(QStringLiteral("ділянка.in4"));
    LoadingXML loader;
    const auto project = XmlOpening(loader).OpenXml(xml);
    ASSERT_TRUE(project);
    const SavingIn4::Outcome asIn4 = app().ioFiles->SavingIn4().WriteIN4File(project, in4);
    ASSERT_TRUE(asIn4.ok()) << asIn4.error.toStdString();
    EXPECT_TRUE(asIn4.warnings.join(u'\n').contains(QStringLiteral("область и район расположения участка")))
        << asIn4.warnings.join(u'\n').toStdString();
    const QString text = Cp1251::decode(readFile(in4));
    EXPECT_TRUE(text.contains(QStringLiteral("DS=\"%1\"").arg(QString::fromUtf8(place.koatuu)))) << text.toStdString();

    const auto fromIn4 = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
    ASSERT_TRUE(fromIn4);
    QString again = work.filePath(QStringLiteral("знову.xml"));
    const SavingIn4::Outcome asXml = app().ioFiles->SavingIn4().WriteIN4File(fromIn4, again);
    ASSERT_TRUE(asXml.ok()) << asXml.error.toStdString();
    const QByteArray saved = readFile(again);
    EXPECT_EQ(places(saved, Places::Owners).join(u'\n').toStdString(),
              places(opened, Places::Owners).join(u'\n').toStdString());
    QStringList location;
    for (const char* leaf : {"Region", "District"}) {
        const QString name =
            QString::fromUtf8(QByteArrayView(leaf) == "Region" ? place.regionOfTheCode : place.districtOfTheCode);
        if (!name.isEmpty())
            location << QStringLiteral(
                            "/UkrainianCadastralExchangeFile/InfoPart/CadastralZoneInfo/CadastralQuarters/"
                            "CadastralQuarterInfo/Parcels/ParcelInfo/ParcelLocationInfo/%1 = %2")
                            .arg(QLatin1String(leaf), name);
    }
    location.sort();
    EXPECT_EQ(places(saved, Places::Location).join(u'\n').toStdString(), location.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Places, PlacesAsReadTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
