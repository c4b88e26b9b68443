/*
 * Round trip over golden IN4 files in the in4w test data. Each file is opened with In4Opening over
 * the LoadingIn4 reader, written again by SavingIn4 into a temporary folder, and compared with the
 * original. The lines of both, decoded from CP1251 and split at CRLF, are compared first, so a
 * failure names the first differing line. The final byte comparison catches what the line check
 * cannot, such as extra lines or other line endings.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/FreshApp.h"

namespace {

// Holds one golden file name and the okrCoord value set before it is read. coordinates_3 uses
// "0.000" and the others "0.00".
struct RoundTrip {
    const char* file;
    const char* okrCoord;
};

class In4RoundTripTest : public FreshApp, public ::testing::WithParamInterface<RoundTrip> {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // A fresh mIOfile for each test supplies the reader and writer used below.
        app().ioFiles = std::make_unique<mIOfile>();
    }
    void TearDown() override
    {
        // The current project, which the open set, is dropped before the base teardown runs.
        app().curProj.reset();
        FreshApp::TearDown();
    }
    QTemporaryDir folder;
};

// Reading a file the writer made and writing it again gives the same bytes.
TEST_P(In4RoundTripTest, WritingWhatWasReadGivesTheSameFile)
{
    const RoundTrip& c = GetParam();
    app().settings.okrCoord = QString::fromLatin1(c.okrCoord);
    // Merging parcel records would gather the per-owner records of a document of several
    // parcels parcel by parcel: the same records, written in another order.
    app().settings.razrIdDubl = false;
    const QString golden = QStringLiteral(SARTOL_TEST_DATA "/in4w/") + QString::fromLatin1(c.file);

    const auto project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(golden);
    // On failure, prints the texts of any prompts shown, which is where the reader reports its
    // error.
    ASSERT_NE(project, nullptr) << (prompts.shown().empty() ? std::string() : prompts.texts().join(' ').toStdString());
    QString target = folder.filePath(QString::fromLatin1(c.file));
    // Writes app().curProj, not the returned project, so this relies on OpenIn4 making the opened
    // project current.
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();

    const QByteArray expected = bytesOf(golden);
    const QByteArray actual = bytesOf(target);
    const QStringList expectedLines = Cp1251::decode(expected).split(QStringLiteral("\r\n"));
    const QStringList actualLines = Cp1251::decode(actual).split(QStringLiteral("\r\n"));
    // Runs over the shorter file only. A file with extra lines passes this loop and fails at the
    // byte check.
    for (qsizetype i = 0; i < std::min(expectedLines.size(), actualLines.size()); ++i)
        ASSERT_EQ(actualLines.at(i).toStdString(), expectedLines.at(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Goldens, In4RoundTripTest,
                         ::testing::Values(RoundTrip{"no_documents.in4", "0.00"},
                                           RoundTrip{"two_documents.in4", "0.00"},
                                           RoundTrip{"co_owners.in4", "0.00"},
                                           RoundTrip{"max_sumj.in4", "0.00"},
                                           RoundTrip{"coordinates_2.in4", "0.00"},
                                           RoundTrip{"coordinates_3.in4", "0.000"}),
                         [](const auto& info) {
                             // Builds the test name from the file name up to its first dot with
                             // the underscores removed, e.g. "two_documents.in4" gives
                             // "twodocuments".
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
