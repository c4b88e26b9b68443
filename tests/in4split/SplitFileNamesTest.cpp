#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cad/in4split/SplitFileNames.h"
#include "model/mPolygon.h"
#include "support/ModelFixture.h"

namespace {

class SplitFileNamesTest : public ModelFixture {};

TEST_F(SplitFileNamesTest, TheFirstRuleThatAppliesNamesTheFile)
{
    struct Case {
        const char* what;
        QString koatuu, zone, quarter, number, street, building, owner;
        QString name;
    };
    const std::vector<Case> cases = {
        {"cadastral number", " 3222410100 ", "01", "005", " 1230045 ", "Шевченка", "12", "Іваненко", "3222410100010050045"},
        {"six characters", "3222410100", "01", "005", "123004", "Шевченка", "12/1", "", "Шевченка діл_12_1"},
        {"eight characters", "3222410100", "01", "005", "12300456", " Шевченка ", " 12/1 ", "", "Шевченка діл_12_1"},
        {"empty zone", "3222410100", " ", "005", "1230045", "Шевченка", "12/1", "", "Шевченка діл_12_1"},
        {"no building", "3222410100", "01", "005", "", "Шевченка", "", " Іваненко І.І. ", "Іваненко І_І_"},
        {"quotes removed", "", "", "", "", "", "", "ТОВ \"Агро\"", "ТОВ Агро"},
        {"quoted street", "", "", "", "", "пр. \"Миру\"", "5", "", "пр_ Миру діл_5"},
        {"backslash", "", "", "", "", "", "", "..\\..\\Іваненко", "______Іваненко"},
        {"cannot stand in a name", "", "", "", "", "", "", "a:b*c?d<e>f|g", "a_b_c_d_e_f_g"},
        {"slash in a cadastral part", "3222410100", "0/1", "005", "1230045", "", "", "", "32224101000_10050045"},
        {"nothing", "", "", "", "", "", "", "  ", ""},
    };
    for (const Case& c : cases) {
        project->DS_KodKOATU = c.koatuu;
        project->SD_ZonaCadastr = c.zone;
        project->BC_KvartalCadastr = c.quarter;
        mPolygon parcel;
        parcel.SC_NomUch = c.number;
        parcel.AD_AdressUch4_PrNazva = c.street;
        parcel.AD_AdressUch5_NomBud = c.building;
        EXPECT_EQ(SplitFileNames::baseName(*project, parcel, c.owner), c.name) << c.what;
    }
}

TEST_F(SplitFileNamesTest, AFileAlreadyThereIsNeverWrittenOver)
{
    QTemporaryDir parent;
    // A folder whose own name holds a backslash keeps it: the files go into it.
    const QString folder = parent.filePath(QStringLiteral("Про\\екти"));
    ASSERT_TRUE(QDir().mkpath(folder));
    SplitFileNames names(folder);
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    const QString first = names.freePath(QStringLiteral("3222410100010050045"));
    EXPECT_EQ(first, folder + QStringLiteral("/3222410100010050045.in4"));
    ASSERT_TRUE(touch(first));
    const QString second = names.freePath(QStringLiteral("3222410100010050045"));
    EXPECT_EQ(second, folder + QStringLiteral("/3222410100010050045_1.in4"));
    ASSERT_TRUE(touch(second));
    EXPECT_EQ(names.freePath(QStringLiteral("3222410100010050045")), folder + QStringLiteral("/3222410100010050045_2.in4"));
    ASSERT_TRUE(touch(folder + QStringLiteral("/Іваненко_1.in4")));
    EXPECT_EQ(names.freePath(QStringLiteral("Іваненко")), folder + QStringLiteral("/Іваненко.in4"));
    ASSERT_TRUE(touch(folder + QStringLiteral("/Іваненко.in4")));
    EXPECT_EQ(names.freePath(QStringLiteral("Іваненко")), folder + QStringLiteral("/Іваненко_2.in4"));
}

// A link at a name, whether or not it leads anywhere, counts as taken: the split never
// writes through one.
TEST_F(SplitFileNamesTest, ALinkAtANameIsPassedBy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere/victim")), folder.filePath(QStringLiteral("Іваненко.in4"))));
    SplitFileNames names(folder.path());
    EXPECT_EQ(names.freePath(QStringLiteral("Іваненко")), folder.filePath(QStringLiteral("Іваненко_1.in4")));
}

// An owner's name too long for a file name is cut, whole letters only, so that the name
// with its suffix and ending fits the 255 bytes a name may take; names stay distinct.
TEST_F(SplitFileNamesTest, ALongOwnersNameIsCutToFitTheFileSystem)
{
    QTemporaryDir folder;
    SplitFileNames names(folder.path());
    const QString longName = QString(200, QChar(0x0416));  // 400 bytes
    QStringList given;
    for (int i = 0; i < 3; ++i) {
        const QString path = names.freePath(longName);
        const QString fileName = QFileInfo(path).fileName();
        EXPECT_LE(QFile::encodeName(fileName).size(), 255) << fileName.toStdString();
        EXPECT_TRUE(fileName.endsWith(".in4"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString() << ": " << file.errorString().toStdString();
        given << fileName;
    }
    EXPECT_EQ(given[0], QString(125, QChar(0x0416)) + ".in4");
    EXPECT_EQ(given[1], QString(124, QChar(0x0416)) + "_1.in4");
    EXPECT_EQ(given.size(), QSet<QString>(given.begin(), given.end()).size());
}

}  // namespace
