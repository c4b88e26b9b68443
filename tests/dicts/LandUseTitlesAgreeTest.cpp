#include <QFile>
#include <gtest/gtest.h>

#include "editors/PanelEndToEndFixture.h"
#include "editors/QuarterStats.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "office/CardAreaSums.h"
#include "office/RegCardState.h"
#include "office/UgodListRows.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"
#include "platform/ui/gui/jTComboD.h"

// A parcel of 0.25 ha read from an IN4 file with the shipped dictionaries: land uses coded
// by the land-code classifier, one with a two-digit code of the statistical form, a lease
// and a restriction. The land-use editor, the land-use list and the quarter's summary say
// the same of each code.

namespace {

using Editor = AttributePanel::Editor;

struct LandUse {
    const char* number;
    const char* code;
    const char* title;  // as the editor shows the code; the list indents it as a code of a group
    const char* landClass;
    double area;
};

const LandUse kLandUses[] = {
    {"1", "001.01", "001.01. Рілля", "        Пашня", 0.05},
    {"2", "002.02", "002.02. Пасовища", "        Пастбище", 0.04},
    {"3", "002.03", "002.03. Багаторічні насадження", "        Многолетние насажд.", 0.03},
    {"4", "006.04", "006.04. Ставки", "    Постройки", 0.10},
    // A two-digit code of the statistical form, as the IN4 format's description writes
    // it: titled as the classifier's arable land it stands for, and counted with it.
    {"5", "05", "05. Рілля", "        Пашня", 0.03},
};

class LandUseTitlesAgreeTest : public PanelEndToEndFixture {
protected:
    void SetUp() override
    {
        PanelEndToEndFixture::SetUp();
        const QString file = path(QStringLiteral("Угіддя.in4"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/dicts/land-uses.in4"), file));
        prompts.answerFile(file);
        commands.Open();
        project = app().curProj;
        ASSERT_TRUE(project);
        parcel = project->colPolygons.Item(1);
        ASSERT_TRUE(parcel);
    }

    std::shared_ptr<mUgodie> landUse(const QString& number) const
    {
        for (const auto& each : project->colUgodies)
            if (each->LC_NomBudKv == number) return each;
        return nullptr;
    }

    // The title the land-use editor shows for the land use's code.
    QString editorTitle(const mUgodie& landUse)
    {
        click(landUse.Ug_ID);
        const auto* list = control<jTComboD>(Editor::Ugodie, QStringLiteral("CNCUgKodF6Zem"));
        EXPECT_TRUE(list);
        return list ? list->Text() : QString();
    }

    std::shared_ptr<mProj> project;
    std::shared_ptr<mPolygon> parcel;
};

TEST_F(LandUseTitlesAgreeTest, TheEditorTheListAndTheSummaryAgreeOnEachCode)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& sheet = *book->activeSheet();
    ASSERT_EQ(mdlPrintExcel::UgodListRows(sheet, *parcel, *project), 5) << "the lease and the restriction are not listed";
    const QuarterStats::Summary summary = QuarterStats::summary(*project, QStringLiteral("0.0000"), QLocale::c());
    QMap<QString, double> classes;
    for (const QuarterStats::Row& row : summary.classes) classes[row.label] = row.value.toDouble();

    QMap<QString, double> expectedClasses;
    double listed = 0;
    for (int row = 1; row <= 5; ++row) {
        const LandUse& expected = kLandUses[row - 1];
        SCOPED_TRACE(expected.number);
        const auto use = landUse(QString::fromLatin1(expected.number));
        ASSERT_TRUE(use);
        const QString title = QString::fromUtf8(expected.title);
        EXPECT_EQ(editorTitle(*use), title);
        EXPECT_EQ(sheet.value({row, 2}).toText(), QStringLiteral("    ") + title);
        EXPECT_EQ(sheet.value({row, 1}).toNumber(), row);
        listed += sheet.value({row, 3}).toNumber();
        expectedClasses[QString::fromUtf8(expected.landClass)] += expected.area;
    }
    EXPECT_TRUE(sheet.value({6, 1}).isEmpty());
    EXPECT_DOUBLE_EQ(listed, parcel->AS_PlosadUch) << "the list sums the parcel's land uses, nothing over them";
    for (auto it = expectedClasses.cbegin(); it != expectedClasses.cend(); ++it)
        EXPECT_NEAR(classes.value(it.key()), it.value(), 1e-9) << it.key().toStdString();
    EXPECT_NEAR(classes.value(QStringLiteral("Всего")), parcel->AS_PlosadUch, 1e-9);
}

// The registration card's area groups are the summary's classes: arable land, perennial
// plantings, pastures and the rest, the codes of the form and of the classifier alike.
TEST_F(LandUseTitlesAgreeTest, TheCardGroupsAsTheSummaryClasses)
{
    const QuarterStats::Summary summary = QuarterStats::summary(*project, QStringLiteral("0.0000"), QLocale::c());
    QMap<QString, double> classes;
    for (const QuarterStats::Row& row : summary.classes) classes[row.label.trimmed()] = row.value.toDouble();
    regCard().cardPolygon = parcel;
    mdlRegCard::AreaSums sums{};
    mdlRegCard::CardUgodSum(sums);
    const char* const groups[] = {"Пашня", "Многолетние насажд.", "Пастбище", "Постройки"};
    for (std::size_t group = 0; group < std::size(groups); ++group)
        EXPECT_NEAR(sums[group + 1], classes.value(QString::fromUtf8(groups[group])), 1e-9) << groups[group];
    EXPECT_NEAR(sums[1], 0.08, 1e-9) << "001.01 and 05 are both arable land";
}

// The lease and the restriction were read as such, and the summary counts them apart.
TEST_F(LandUseTitlesAgreeTest, LeasesAndRestrictionsCountApart)
{
    EXPECT_EQ(landUse(QStringLiteral("6"))->StrOpis, mUgodie::kLease);
    EXPECT_EQ(landUse(QStringLiteral("7"))->StrOpis, mUgodie::kRestriction);
    const QuarterStats::Summary summary = QuarterStats::summary(*project, QStringLiteral("0.0000"), QLocale::c());
    QStringList totals;
    for (const QuarterStats::Row& row : summary.totals) totals << row.label + u'=' + row.value;
    EXPECT_TRUE(totals.contains(QStringLiteral("Сумма площадей угодий=0.2500"))) << totals.join(u'\n').toStdString();
    EXPECT_TRUE(totals.contains(QStringLiteral("Сумма площадей аренды=0.0200")));
    EXPECT_TRUE(totals.contains(QStringLiteral("Сумма площадей ограничений=0.0100")));
}

}  // namespace
