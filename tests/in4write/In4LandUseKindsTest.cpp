#include <QDir>
#include <gtest/gtest.h>

#include "In4WriteFixture.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"

namespace {

class In4LandUseKindsTest : public In4WriteFixture {};

// IN4 has no record of a land use's kind: the file read back gives each land use the kind its
// values tell. A lease, sublease or restriction without its values comes back a land use, and
// a land use holding a lessee a lease; the save names each such land use, and only those.
TEST_F(In4LandUseKindsTest, TheSaveNamesEveryKindTheFileCannotGiveBack)
{
    const struct {
        const char* name;
        const QString& kind;
        void (*values)(mUgodie&);
        const QString& back;
    } cases[] = {
        {"a lease without values", mUgodie::kLease, [](mUgodie&) {}, mUgodie::kLandUse},
        {"a sublease without values", mUgodie::kSublease, [](mUgodie&) {}, mUgodie::kLandUse},
        {"a restriction without values", mUgodie::kRestriction, [](mUgodie&) {}, mUgodie::kLandUse},
        {"a land use holding a lessee", mUgodie::kLandUse, [](mUgodie& u) { u.setLE_L({QStringLiteral("Орендар")}); },
         mUgodie::kLease},
        {"a lease with its lessee", mUgodie::kLease, [](mUgodie& u) { u.setLE_L({QStringLiteral("Орендар")}); },
         mUgodie::kLease},
        {"a restriction with its code", mUgodie::kRestriction, [](mUgodie& u) { u.setLS_L({QStringLiteral("01.01")}); },
         mUgodie::kRestriction},
        {"a land use", mUgodie::kLandUse, [](mUgodie&) {}, mUgodie::kLandUse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        const auto document = addDocument();
        const auto parcel = addParcel(*document, QStringLiteral("0012"));
        const auto landUse = addLandUse(*parcel, QStringLiteral("1"), QStringLiteral("2"));
        landUse->StrOpis = c.kind;
        c.values(*landUse);

        save();
        ASSERT_EQ(lastError, QString());
        const QString file = QDir::toNativeSeparators(path(QStringLiteral("Квартал.in4")));
        const QStringList warned = lastWarnings.filter(QStringLiteral("Вид угодий"));
        if (c.kind == c.back) {
            EXPECT_EQ(warned, QStringList());
        } else {
            EXPECT_EQ(warned, QStringList{QStringLiteral("Вид угодий не записан в файл %1, так как в IN4 его называют только "
                                                         "значения аренды, субаренды и ограничения: угодье 2 участка "
                                                         "0012 («%2» прочтётся как «%3»).")
                                              .arg(file, c.kind, c.back)});
        }
        const LoadingIn4::Outcome read = app().ioFiles->LoadingIn4().OpenIn4(path(QStringLiteral("Квартал.in4")), ReaderOptions::in4());
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        ASSERT_EQ(read.project->colUgodies.Count(), 1);
        EXPECT_EQ(read.project->colUgodies.Item(1)->StrOpis, c.back);
    }
}

}  // namespace
