#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/ProjectRow.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

namespace {

using ProjTest = ModelFixture;

class RecordingRow : public ProjectRow {
public:
    void showState(const StateIcon& changesIcon, const StateIcon& baseIcon, const StateIcon& originIcon,
                   const QString& rowText, const QString& rowTooltip) override
    {
        changes = changesIcon;
        baseState = baseIcon;
        origin = originIcon;
        text = rowText;
        tooltip = rowTooltip;
        ++shown;
    }
    StateIcon changes;
    StateIcon baseState;
    StateIcon origin;
    QString text;
    QString tooltip;
    int shown = 0;
};

TEST_F(ProjTest, NewProjectIsEmpty)
{
    EXPECT_EQ(project->o_Id, 0);
    EXPECT_EQ(project->colPoints.linkProj, project.get());
    EXPECT_EQ(project->colPolygons.Count(), 0);
    EXPECT_TRUE(project->ColMetric.isEmpty());
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(project->mDOMDocument.hasTree());
}

TEST_F(ProjTest, FileNameIsTheTextAfterTheLastSeparator)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\новый.in4", "новый.in4"},
        {"/home/user/kv.d/кв 12.in4", "кв 12.in4"},
        {"D:\\work/mixed\\last.xml", "last.xml"},
        {"plain.in4", "plain.in4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        project->setIFullFileName(QString::fromUtf8(c.path));
        EXPECT_EQ(project->iFullFileName(), QString::fromUtf8(c.path));
        EXPECT_EQ(project->iFileName, QString::fromUtf8(c.name));
    }
}

TEST_F(ProjTest, RowShowsChangesOriginAndName)
{
    RecordingRow row;
    project->iList = &row;
    project->setIFullFileName(QStringLiteral("/data/kv.in4"));
    EXPECT_EQ(row.shown, 0) << "naming the file does not refresh the row";

    project->setIPrModify(true);
    EXPECT_EQ(row.changes, (ProjectRow::StateIcon{"Asave", "Применить изменения"}));
    EXPECT_EQ(row.baseState, (ProjectRow::StateIcon{"Nbase", "Соответствует данным в базе"}));
    EXPECT_EQ(row.origin, (ProjectRow::StateIcon{"Nbase", ""}));
    EXPECT_EQ(row.text, "kv.in4");
    EXPECT_EQ(row.tooltip, "/data/kv.in4");

    project->setIPrModify(false);
    project->setIFromBase(true);
    EXPECT_EQ(row.changes, (ProjectRow::StateIcon{"Nsave", "Без изменений"}));
    EXPECT_EQ(row.origin, (ProjectRow::StateIcon{"base", "Источник - база"}));
}

// Only a write of the project's own file, by its name or another that leads to it, makes the
// project unchanged; a file written anywhere else leaves it as changed as it was.
TEST_F(ProjTest, OnlyItsOwnFileWrittenMakesTheProjectUnchanged)
{
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("kv.in4"));
    for (const QString& name : {own, folder.filePath(QStringLiteral("kv.xml")), folder.filePath(QStringLiteral("link.in4"))}) {
        QFile made(name);
        ASSERT_TRUE(name.endsWith(QLatin1String("link.in4")) ? QFile::link(own, name) : made.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* written;
        bool unchanged;
    } cases[] = {{"kv.in4", true}, {"link.in4", true}, {"kv.xml", false}, {"нема.in4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        project->setIFullFileName(own);
        project->setIPrModify(true);
        project->markWritten(folder.filePath(QString::fromUtf8(c.written)));
        EXPECT_EQ(project->iPrModify(), !c.unchanged);
    }
}

TEST_F(ProjTest, UnderscoreInTheNameMarksTheProjectOnceItHasARow)
{
    project->setIFullFileName(QStringLiteral("kv_01.in4"));
    project->refrState();
    EXPECT_FALSE(project->pFake) << "no row, no mark";

    RecordingRow row;
    project->iList = &row;
    project->refrState();
    EXPECT_TRUE(project->pFake);
    project->setIFullFileName(QStringLiteral("kv01.in4"));
    project->refrState();
    EXPECT_TRUE(project->pFake);
}

TEST_F(ProjTest, ModifyingWithoutARowStillMarksEveryParcel)
{
    const auto first = project->colPolygons.Add();
    const auto second = project->colPolygons.Add();
    project->setIPrModify(true);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(first->flagMod);
    EXPECT_TRUE(second->flagMod);
}

TEST_F(ProjTest, QuarterRecords)
{
    project->setCS_L({QStringLiteral(" 3 ")});
    EXPECT_EQ(project->CS_L(), "3,-");
    project->setCS_L({QStringLiteral("2"), QStringLiteral("X")});
    EXPECT_EQ(project->CS_L(), "2,X");
    project->setCS_L({QString(), QString()});
    EXPECT_EQ(project->CS_L(), "");

    project->setAB_L({QStringLiteral("12.3")});
    EXPECT_EQ(project->AB_L(), "12.3000");
    EXPECT_EQ(project->PB_L(), "0.00");
    EXPECT_EQ(project->MB_L(), "0.00");
    project->setPB_L({QStringLiteral("1 234.567")});
    EXPECT_EQ(project->PB_L(), "1234.57");

    project->setGL_L({QStringLiteral(" Петренко \"П\" ")});
    EXPECT_EQ(project->GL_L(), " Петренко \\\"П\\\" ");
    project->setBC_L({QStringLiteral("012")});
    project->setSD_L({QStringLiteral("05")});
    EXPECT_EQ(project->BC_L(), "012");
    EXPECT_EQ(project->SD_L(), "05");
}

XmlElem parcelInfoWithLocation(mProj& project)
{
    XmlElem info = project.mDOMDocument.createElement(QStringLiteral("ParcelInfo"));
    XmlElem location = info.append_child("ParcelLocationInfo");
    location.append_child("Region");
    location.append_child("District");
    location.append_child("Settlement");
    return info;
}

QString locationText(XmlElem info, const char* name)
{
    return XmlOps::text(XmlOps::selectSingle(info, QStringLiteral("//ParcelLocationInfo/") + QLatin1String(name)));
}

TEST_F(ProjTest, TerritoryCodeWritesTheFirstParcelsLocation)
{
    app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
    app().raionNames.add(QStringLiteral("32246"), QStringLiteral("Макарівський"));
    app().raionNames.add(QStringLiteral("32101"), QStringLiteral("м. Біла Церква"));
    const auto first = project->colPolygons.Add();
    first->setParcelInfo(parcelInfoWithLocation(*project));
    first->AD_AdressUch2_NasNaz = QStringLiteral("с. Нове");
    const auto second = project->colPolygons.Add();
    second->setParcelInfo(parcelInfoWithLocation(*project));

    project->setDS_L({QStringLiteral("3224655100")});
    EXPECT_EQ(project->DS_L(), "3224655100");
    EXPECT_EQ(locationText(first->ParcelInfo(), "Region"), "Київська область");
    EXPECT_EQ(locationText(first->ParcelInfo(), "District"), "Макарівський район");
    EXPECT_EQ(locationText(first->ParcelInfo(), "Settlement"), "с. Нове");
    EXPECT_EQ(locationText(second->ParcelInfo(), "Region"), "");

    project->DS_KodKOATU = QStringLiteral("3210100000");
    project->DS_L();
    EXPECT_EQ(locationText(first->ParcelInfo(), "District"), "м. Біла Церква");
}

// A code the dictionaries cannot name leaves the region and district read from a file;
// the settlement is the parcel's own and is written all the same.
TEST_F(ProjTest, TerritoryCodeTheDictionariesLackKeepsTheLocationHeld)
{
    app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
    const auto parcel = project->colPolygons.Add();
    parcel->setParcelInfo(parcelInfoWithLocation(*project));
    const XmlElem info = parcel->ParcelInfo();
    XmlOps::setText(XmlOps::selectSingle(info, QStringLiteral("//Region")), QStringLiteral("Черкаська область"));
    XmlOps::setText(XmlOps::selectSingle(info, QStringLiteral("//District")), QStringLiteral("Уманський район"));
    parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Нове");

    project->setDS_L({QStringLiteral("7124910100")});
    EXPECT_EQ(project->DS_L(), "7124910100");
    EXPECT_EQ(locationText(info, "Region"), "Черкаська область");
    EXPECT_EQ(locationText(info, "District"), "Уманський район");
    EXPECT_EQ(locationText(info, "Settlement"), "с. Нове");

    project->DS_KodKOATU = QStringLiteral("3224655100");
    project->DS_L();
    EXPECT_EQ(locationText(info, "Region"), "Київська область") << "a named region replaces what was held";
    EXPECT_EQ(locationText(info, "District"), "Уманський район");
}

// The region and district a block holds are the file's or the user's: under the code they
// were given for they stay whatever they say (a district renamed since under its old
// code, "Регіон"). Where the code has changed, one that names the new code's place keeps
// its words; another place, or none, takes the dictionary's name, with the kind's word
// only where the place takes one.
TEST_F(ProjTest, LocationIsWrittenAnewOnlyWhereTheCodeChangedOrNoneWasGiven)
{
    const std::pair<const char*, const char*> regions[] = {
        {"53", "Полтавська"}, {"80", "м.Київ"}, {"01", "Автономна Республіка Крим"}, {"85", "м.Севастополь"}};
    for (const auto& [code, name] : regions) app().regionNames.add(QString::fromUtf8(code), QString::fromUtf8(name));
    const std::pair<const char*, const char*> districts[] = {
        {"53204", "Гадяцький"}, {"80361", "Голосіївський"}, {"01101", "м. Сімферополь"}};
    for (const auto& [code, name] : districts) app().raionNames.add(QString::fromUtf8(code), QString::fromUtf8(name));
    const auto parcel = project->colPolygons.Add();
    const struct {
        const char* element;
        const char* givenFor;  // none: the block was made here
        const char* held;
        const char* code;
        const char* written;
    } cases[] = {
        {"District", "5320486300", "Миргородський район", "5320486300", "Миргородський район"},
        {"Region", "5320486300", "Регіон", "5320486300", "Регіон"},
        {"District", "5320486300", "Район", "5320486300", "Район"},
        {"Region", "5320486300", "Черкаська обл.", "5320486300", "Черкаська обл."},
        {"Region", "5320486300", "", "5320486300", "Полтавська область"},
        {"Region", "3224655100", "Полтавська обл.", "5320486300", "Полтавська обл."},
        {"Region", "3224655100", "Полтавська", "5320486300", "Полтавська"},
        {"Region", "3224655100", " Полтавська область ", "5320486300", " Полтавська область "},
        {"Region", "3224655100", "Черкаська обл.", "5320486300", "Полтавська область"},
        {"Region", "3224655100", "Полтавськаобл.", "5320486300", "Полтавська область"},
        {"District", "3224655100", "Гадяцький р-н", "5320486300", "Гадяцький р-н"},
        {"District", "3224655100", "Гадяч", "5320486300", "Гадяцький район"},
        {"District", nullptr, "Миргородський район", "5320486300", "Гадяцький район"},
        {"Region", "3224655100", "м. Київ", "8036100000", "м. Київ"},
        {"Region", "3224655100", "Київська область", "8036100000", "м.Київ"},
        {"Region", nullptr, "", "8036100000", "м.Київ"},
        {"District", nullptr, "", "8036100000", "Голосіївський район"},
        {"Region", nullptr, "", "0110100000", "Автономна Республіка Крим"},
        {"District", nullptr, "", "0110100000", "м. Сімферополь"},
        {"Region", nullptr, "", "8500000000", "м.Севастополь"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.held + " " + c.code);
        parcel->setParcelInfo(parcelInfoWithLocation(*project));
        if (c.givenFor) parcel->locationGivenFor(QString::fromUtf8(c.givenFor));
        const XmlElem element = XmlOps::selectSingle(
            parcel->ParcelInfo(), QStringLiteral("//ParcelLocationInfo/") + QLatin1String(c.element));
        XmlOps::setText(element, QString::fromUtf8(c.held));
        project->DS_KodKOATU = QString::fromUtf8(c.code);
        project->DS_L();
        EXPECT_EQ(XmlOps::text(element), QString::fromUtf8(c.written));
    }
}

TEST_F(ProjTest, TerritoryCodeWithoutParcelsOrElementsWritesNothing)
{
    project->setDS_L({QStringLiteral("3224655100")});
    EXPECT_EQ(project->DS_L(), "3224655100");
    project->colPolygons.Add();
    EXPECT_EQ(project->DS_L(), "3224655100");
}

TEST_F(ProjTest, SelectingTheQuarterShowsItsVertices)
{
    cPoints& pool = project->colPoints;
    const auto a = pool.Add(0, 0);
    const auto b = pool.Add(10, 0);
    const auto other = pool.Add(10, 10);
    project->ColMetric = {"_1", "_missing", "_2"};
    project->setMSelected(true);
    EXPECT_TRUE(project->mSelected());
    EXPECT_TRUE(a->mVisible);
    EXPECT_TRUE(b->mVisible);
    EXPECT_FALSE(other->mVisible);
    EXPECT_TRUE(app().colSelected.empty());
    project->setMSelected(false);
    EXPECT_FALSE(a->mVisible);
}

TEST_F(ProjTest, ObjectNumbersStartAtOneAndRestartAfterClearing)
{
    EXPECT_EQ(project->ObjectIDSerial(), 1);
    EXPECT_EQ(project->ObjectIDSerial(), 2);
    project->ObjectIDSerialClear();
    EXPECT_EQ(project->ObjectIDSerial(), 1);
    EXPECT_EQ(std::make_shared<mProj>()->ObjectIDSerial(), 1);
}

TEST_F(ProjTest, TemplateIsLoadedFromTheProgramFolder)
{
    QString error;
    ASSERT_TRUE(project->CreateXMLF(&error)) << error.toStdString();
    EXPECT_TRUE(project->mDOMDocument.hasTree());

    auto missing = std::make_shared<mProj>(&app());
    app().programFolder = userFolder.path();
    EXPECT_FALSE(missing->CreateXMLF(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(missing->mDOMDocument.createElement(QStringLiteral("ParcelInfo")));
}

TEST_F(ProjTest, ObjectsOutliveTheirProjectWithoutADanglingLink)
{
    const auto parcel = project->colPolygons.Add();
    app().curProj.reset();
    project.reset();
    EXPECT_EQ(parcel->linkProj(), nullptr);
}

}  // namespace
