#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/wordproc/DocxDocument.h"
#include "platform/wordproc/OdtBlank.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/RelativeCost.h"
#include "support/ResidentMemory.h"
#include "support/StreamedZip.h"
#include "support/WordPackage.h"

namespace {

const QByteArray kContentHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>)";
const QByteArray kContentTail = "</office:text></office:body></office:document-content>";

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
                                      kContentHead + repeated("<text:section>", depth) + "<text:p>fio</text:p>" +
                                          repeated("</text:section>", depth) + kContentTail,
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

// A part that states 80 MB unpacked, beyond the cap of a parsed part, is refused from its header: nothing is unpacked, so
// the refusal costs neither memory nor more than a tenth of what unpacking the part costs.
TEST_F(HostileDocumentsTest, APartsStatedSizeIsCheckedBeforeItIsUnpacked)
{
    constexpr qint64 kBlanks = 80LL << 20;
    ASSERT_TRUE(StreamedZip::write(
        path("big.docx"),
        {{QStringLiteral("[Content_Types].xml"), "<Types/>", {}, 0, {}},
         {QStringLiteral("_rels/.rels"),
          R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
          R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
          R"(Target="word/document.xml"/></Relationships>)",
          {}, 0, {}},
         {QStringLiteral("word/document.xml"),
          R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)", " ", kBlanks,
          "</w:body></w:document>"}}));
    ASSERT_TRUE(StreamedZip::write(path("big.odt"), {{QStringLiteral("mimetype"), OdtBlank::kMimeType, {}, 0, {}},
                                                     {QStringLiteral("content.xml"), kContentHead, " ", kBlanks, kContentTail}}));
    for (const char* name : {"big.docx", "big.odt"}) {
        const double before = ResidentMemory::startPeak();
        DocxDocument docx;
        OdtDocument odt;
        const auto open = [&] { return QString::fromUtf8(name).endsWith(u"docx") ? docx.open(path(name)) : odt.open(path(name)); };
        const bool opened = open();
        const QString error = docx.lastError() + odt.lastError();
        EXPECT_FALSE(opened) << name;
        EXPECT_TRUE(error.contains(QStringLiteral("слишком велика"))) << error.toStdString();
        EXPECT_LT(ResidentMemory::peak() - before, 16 << 20) << name;
        const RelativeCost cost(open, [&] { StreamedZip::unpackAll(path(name)); });
        EXPECT_LT(cost.ratio(), 0.1) << name << ": " << cost.work() << " s against " << cost.floor() << " s to unpack it";
    }
}

}  // namespace
