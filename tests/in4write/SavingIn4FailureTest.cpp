#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "In4WriteFixture.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/io/AtomicFile.h"
#include "support/FullFilesystem.h"

namespace {

// A project of that many parcels: a small one fits the write buffer and fails only at the
// flush; a big one fails in the middle of the text.
struct SizeCase {
    const char* name;
    int parcels;
};

class SavingIn4FailureTest : public In4WriteFixture,
                             public ::testing::WithParamInterface<std::tuple<FullFilesystem::Refusal, SizeCase>> {
protected:
    void fill(int parcels)
    {
        auto document = addDocument(QStringLiteral("ТОВ \"Геодезист\""));
        addOwner(*document, QStringLiteral("Іваненко Іван Іванович"));
        for (int i = 0; i < parcels; ++i) {
            QStringList boundary;
            for (int corner = 0; corner < 4; ++corner) {
                const QString key = QStringLiteral("%1_%2").arg(i).arg(corner);
                addPoint(key, 5000000.0 + i * 10 + corner, 3000000.0 + i * 10 + corner * 3);
                boundary << key;
            }
            addParcel(*document, QString::number(1000 + i), boundary);
        }
    }
    SavingIn4::Outcome write(const QString& target)
    {
        QString name = target;
        return app().ioFiles->SavingIn4().WriteIN4File(app().curProj, name);
    }
};

// On a full or read-only disk the project file and its "bak" stay byte for byte, and the
// failure names the file.
TEST_P(SavingIn4FailureTest, KeepsTheFileAndItsBackupAndReportsTheFailure)
{
    const auto [refusal, size] = GetParam();
    FullFilesystem disk(QStringLiteral("4m"));
    SKIP_UNLESS_MOUNTED(disk);
    fill(size.parcels);
    const QString target = disk.filePath(QStringLiteral("Квартал.in4"));
    ASSERT_TRUE(write(target).ok());
    ASSERT_TRUE(write(target).ok());  // now with a "bak"
    ASSERT_TRUE(QFile::exists(disk.filePath(QStringLiteral("Квартал.bak"))));
    app().curProj->setBC_L({QStringLiteral("002")});
    const FullFilesystem::Files before = disk.files();
    disk.refuse(refusal);

    const SavingIn4::Outcome outcome = write(target);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(target))) << outcome.error.toStdString();
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, SavingIn4FailureTest,
                         ::testing::Combine(::testing::Values(FullFilesystem::Refusal::Full,
                                                              FullFilesystem::Refusal::ReadOnly),
                                            ::testing::Values(SizeCase{"small", 1}, SizeCase{"big", 400})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == FullFilesystem::Refusal::Full ? "Full"
                                                                                                        : "ReadOnly") +
                                    "_" + std::get<1>(info.param).name;
                         });

// A "bak" that cannot be made (a link planted at its name) does not stop the save, but the
// user learns of it, and nothing is written through the link.
TEST_F(SavingIn4FailureTest, ABackupThatCannotBeMadeIsToldAndTheSaveGoesOn)
{
    fill(1);
    const QString target = path(QStringLiteral("Квартал.in4"));
    ASSERT_TRUE(write(target).ok());
    const QString outside = path(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("Квартал.bak"))));
    app().curProj->setBC_L({QStringLiteral("002")});

    const SavingIn4::Outcome outcome = write(target);
    EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
    ASSERT_EQ(outcome.warnings.size(), 1);
    EXPECT_TRUE(outcome.warnings.first().contains(QDir::toNativeSeparators(path(QStringLiteral("Квартал.bak")))))
        << outcome.warnings.first().toStdString();
    EXPECT_FALSE(QFile::exists(outside));
}

}  // namespace
