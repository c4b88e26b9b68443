#include <QDir>

#include "app/AppState.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "support/FullFilesystem.h"
#include "support/XmlSaveFixture.h"

namespace {

class SavingXMLFailureTest : public XmlSaveFixture, public ::testing::WithParamInterface<FullFilesystem::Refusal> {};

// An XML save on a full or read-only disk: the XML file and the IN4 text beside it
// (".tmp") stay byte for byte, and the failure names the file.
TEST_P(SavingXMLFailureTest, KeepsTheXmlAndItsTmpAndReportsTheFailure)
{
    FullFilesystem disk(QStringLiteral("512k"));
    SKIP_UNLESS_MOUNTED(disk);
    buildCompleteQuarter();
    QString target = disk.filePath(QStringLiteral("Квартал.xml"));
    const SavingIn4::Outcome first = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    ASSERT_EQ(disk.files().size(), 2u);
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());

    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(disk.path()))) << outcome.error.toStdString();
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, SavingXMLFailureTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
