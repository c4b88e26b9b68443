#include <gtest/gtest.h>
#include <string>

#include "In4WriteFixture.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"

namespace {

const QString kPointDetails = QStringLiteral("описание и способ определения точки");

// Point 1 of a parcel's contour of points 1, 2 and 3, with the number an exchange file gave
// it (PN) and its description.
struct Described {
    const char* name;
    const char* fileNumber;
    const char* description;
    // Whether the description read back is another.
    bool lost;
};

void PrintTo(const Described& row, std::ostream* out)
{
    *out << row.name;
}

const Described kDescribed[] = {
    {"ByItsKey", "", "1", false},
    {"ByTheFileNumberWritten", "101", "101", false},
    {"ByItsKeyWhileTheFileNumberIsWritten", "101", "1", true},
    // Point 2 is written under 2, so point 1 keeps its key.
    {"ByAFileNumberAnotherPointHas", "2", "2", true},
    {"BeyondItsNumber", "", "межовий знак", true},
};

class In4PointDescriptionTest : public In4WriteFixture, public ::testing::WithParamInterface<Described> {};

// A point's description comes back from IN4 as the number its point line is written under:
// the save warns of point descriptions exactly when the one read back is another than the
// project holds.
TEST_P(In4PointDescriptionTest, TheWarningTellsADescriptionTheFileDoesNotGiveBack)
{
    addPoint(QStringLiteral("1"), 100, 200);
    addPoint(QStringLiteral("2"), 110, 200);
    addPoint(QStringLiteral("3"), 110, 210);
    const auto point = project->colPoints.Item_ID(QStringLiteral("1"));
    point->xml_NM = QString::fromUtf8(GetParam().fileNumber);
    point->xml_Desc = QString::fromUtf8(GetParam().description);
    addParcel(*addDocument(), QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

    save();
    ASSERT_EQ(lastError, QString());
    const bool warned = !lastWarnings.filter(kPointDetails).isEmpty();

    const LoadingIn4::Outcome back = app().ioFiles->LoadingIn4().OpenIn4(path(QStringLiteral("Квартал.in4")), ReaderOptions::in4());
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    QString descriptionBack;
    for (const auto& read : back.project->colPoints)
        if (read->X_Full() == point->X_Full() && read->Y_Full() == point->Y_Full()) descriptionBack = read->xml_Desc;
    EXPECT_EQ(descriptionBack != point->xml_Desc, GetParam().lost) << "read back as " << descriptionBack.toStdString();
    EXPECT_EQ(warned, GetParam().lost) << lastWarnings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, In4PointDescriptionTest, ::testing::ValuesIn(kDescribed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
