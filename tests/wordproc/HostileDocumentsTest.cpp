#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/OdtBlank.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/LargeDocuments.h"
#include "support/ResidentMemory.h"
#include "support/StreamedZip.h"
#include "support/WordPackage.h"

namespace {

using LargeDocuments::kOdtContentHead;
using LargeDocuments::kOdtContentTail;

QByteArray repeated(const QByteArray& unit, int times)
{
    return unit.repeated(times);
}

// A Word body of `depth` content controls one inside the other around a placeholder.
QByteArray nestedControls(int depth)
{
    return repeated("<w:sdt><w:sdtContent>", depth) + "<w:p><w:r><w:t>fio</w:t></w:r></w:p>" +
           repeated("</w:sdtContent></w:sdt>", depth);
}

// An OpenDocument text of `depth` sections one inside the other around a placeholder.
bool writeNestedOdt(const QString& path, int depth)
{
    return StreamedZip::write(path, {{QStringLiteral("mimetype"), OdtBlank::kMimeType, {}, 0, {}},
                                     {QStringLiteral("content.xml"),
                                      kOdtContentHead + repeated("<text:section>", depth) + "<text:p>fio</text:p>" +
                                          repeated("</text:section>", depth) + kOdtContentTail,
                                      {}, 0, {}}});
}

class HostileDocumentsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QTemporaryDir folder;
};

// Nesting a walk would recurse through is refused with a message; a document nested as
// office programs nest is read and filled.
TEST_F(HostileDocumentsTest, DeeplyNestedDocumentsAreRefusedWithAMessage)
{
    ASSERT_TRUE(WordPackage::write(path("nested.docx"), nestedControls(10000)));
    DocxDocument docx;
    EXPECT_FALSE(docx.open(path("nested.docx")));
    EXPECT_TRUE(docx.lastError().contains(QStringLiteral("вложена глубже"))) << docx.lastError().toStdString();

    ASSERT_TRUE(writeNestedOdt(path("nested.odt"), 100000));
    OdtDocument odt;
    EXPECT_FALSE(odt.open(path("nested.odt")));
    EXPECT_TRUE(odt.lastError().contains(QStringLiteral("вложена глубже"))) << odt.lastError().toStdString();

    ASSERT_TRUE(WordPackage::write(path("usual.docx"), nestedControls(60)));
    ASSERT_TRUE(docx.open(path("usual.docx"))) << docx.lastError().toStdString();
    EXPECT_EQ(docx.replaceAll(QStringLiteral("fio"), QStringLiteral("Шевченко")), 1);
    ASSERT_TRUE(writeNestedOdt(path("usual.odt"), 60));
    ASSERT_TRUE(odt.open(path("usual.odt"))) << odt.lastError().toStdString();
    EXPECT_EQ(odt.replaceAll(QStringLiteral("fio"), QStringLiteral("Шевченко")), 1);
}

// A part that states 80 MB unpacked, beyond the cap of a parsed part, is refused from its
// header: nothing is unpacked, so the refusal costs no memory. What it costs against
// unpacking the part is measured by bench_wordproc.
TEST_F(HostileDocumentsTest, APartsStatedSizeIsCheckedBeforeItIsUnpacked)
{
    const QStringList documents = LargeDocuments::writeStatedBeyondTheCap(folder.path());
    ASSERT_EQ(documents.size(), 2);
    for (const QString& document : documents) {
        SCOPED_TRACE(document.toStdString());
        const double before = ResidentMemory::startPeak();
        const QString refusal = LargeDocuments::refusalOfOpening(document);
        EXPECT_TRUE(refusal.contains(QStringLiteral("слишком велика"))) << refusal.toStdString();
        EXPECT_LT(ResidentMemory::peak() - before, 16 << 20);
    }
}

}  // namespace
