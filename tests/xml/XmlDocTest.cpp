#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/text/Cp1251.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"

namespace {

QString textAt(XmlDoc& doc, const char* path)
{
    return XmlOps::text(XmlOps::selectSingle(doc.root(), QString::fromUtf8(path)));
}

struct EncodingCase {
    const char* label;
    QByteArray bytes;
};

QByteArray withName(const QByteArray& prolog, const QByteArray& nameBytes)
{
    return prolog + "<R><N>" + nameBytes + "</N></R>";
}

const QString kName = QStringLiteral("Ґрунт Їжак");

}  // namespace

TEST(XmlDocEncoding, ReadsUtf8AndWindows1251ByTheirDeclarationOrMark)
{
    const QByteArray utf8 = kName.toUtf8();
    const QByteArray cp1251 = Cp1251::encode(kName);
    const EncodingCase cases[] = {
        {"utf-8 declared", withName("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8)},
        {"utf-8 with mark", withName("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>", utf8)},
        {"utf-8 mark, no declaration", withName("\xEF\xBB\xBF", utf8)},
        {"no declaration", withName("", utf8)},
        {"windows-1251", withName("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", cp1251)},
        {"windows-1251 in capitals, single quotes",
         withName("<?xml version='1.0' encoding='WINDOWS-1251' standalone='yes'?>", cp1251)},
    };
    for (const EncodingCase& c : cases) {
        XmlDoc doc;
        QString error;
        ASSERT_TRUE(doc.loadBytes(c.bytes, &error)) << c.label << ": " << error.toStdString();
        EXPECT_EQ(textAt(doc, "//N"), kName) << c.label;
    }
}

TEST(XmlDocEncoding, RefusesOtherEncodingsAndKeepsTheDocument)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<Old/>"));
    const QByteArray refused[] = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?><R/>",
        QByteArray("\xFF\xFE<\0R\0/\0>\0", 10),
    };
    for (const QByteArray& bytes : refused) {
        QString error;
        EXPECT_FALSE(doc.loadBytes(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(XmlOps::name(doc.root()), "Old");
    }
}

TEST(XmlDocEncoding, SavesWindows1251FileInItsOwnEncoding)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes(
        withName("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", Cp1251::encode(kName))));
    // A character the code page lacks must survive as a character reference.
    const QString mixed = kName + QStringLiteral(" 中");
    XmlOps::setText(XmlOps::selectSingle(doc.root(), "//N"), mixed);

    const QByteArray saved = doc.saveBytes();
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>"));
    EXPECT_TRUE(saved.contains(Cp1251::encode(kName)));
    EXPECT_TRUE(saved.contains("&#20013;"));

    XmlDoc reread;
    ASSERT_TRUE(reread.loadBytes(saved));
    EXPECT_EQ(textAt(reread, "//N"), mixed);
}

TEST(XmlDocParsing, NeverLoadsDtdsOrEntities)
{
    QTemporaryDir dir;
    const QString secretPath = dir.filePath("secret.txt");
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    secret.close();

    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n"
                             "<!ENTITY ext SYSTEM \"file://" + secretPath.toUtf8() + "\">\n"
                             "<!ENTITY inner \"expanded\">\n"
                             "<!ENTITY a \"&inner;&inner;&inner;&inner;\">\n"
                             "]>\n<R><E>&ext;</E><I>&inner;</I><A>&a;</A><P>&amp;&lt;</P></R>";
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes(bytes));
    for (const char* path : {"//E", "//I", "//A"}) {
        const QString text = textAt(doc, path);
        EXPECT_FALSE(text.contains("TOP-SECRET")) << path;
        EXPECT_FALSE(text.contains("expanded")) << path;
    }
    EXPECT_EQ(textAt(doc, "//P"), "&<");
    EXPECT_FALSE(doc.saveBytes().contains("DOCTYPE"));
}

TEST(XmlDocParsing, DropsWhitespaceOnlyText)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R>\n  <A>   </A>\n  <B> x </B>\n</R>"));
    EXPECT_EQ(XmlOps::name(doc.root().first_child()), "A");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "A").first_child());
    EXPECT_EQ(textAt(doc, "B"), " x ");
}

TEST(XmlDocLoad, BrokenOrMissingFileLeavesTheDocumentAsItWas)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<Old><Kept>1</Kept></Old>"));
    QString error;
    EXPECT_FALSE(doc.loadBytes("<R><unclosed></R>", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(doc.loadBytes("", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(doc.loadFile("/nonexistent/folder/file.xml", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(textAt(doc, "//Kept"), "1");
}

TEST(XmlDocLoad, ReplacesTheTreeButKeepsDetachedElements)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<First><X>tree</X></First>"));
    XmlElem block = doc.createElement("Block");
    XmlOps::setText(doc.createElement("Unused"), "u");
    XmlElem child = block.append_child("X");
    XmlOps::setText(child, "mine");

    ASSERT_TRUE(doc.loadBytes("<Second><Y/></Second>"));
    EXPECT_EQ(XmlOps::name(doc.root()), "Second");
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "//X"));
    EXPECT_EQ(XmlOps::text(child), "mine");
    EXPECT_EQ(XmlOps::selectSingle(block, "//X"), child);
    EXPECT_FALSE(XmlOps::isAttached(block));

    doc.clearTree();
    EXPECT_FALSE(doc.hasTree());
    EXPECT_EQ(XmlOps::text(block), "mine");
}

TEST(XmlDocSave, WritesOnlyTheExchangeTreeWithItsDeclaration)
{
    XmlDoc doc;
    EXPECT_EQ(doc.saveBytes(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    ASSERT_TRUE(doc.loadBytes("<R><A>a</A></R>"));
    XmlOps::setText(doc.createElement("Detached"), "not written");
    const QByteArray saved = doc.saveBytes();
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>"));
    EXPECT_FALSE(saved.contains("Detached"));
    EXPECT_FALSE(saved.contains("not written"));
    EXPECT_FALSE(saved.contains("sartol"));

    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    ASSERT_TRUE(doc.saveFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);

    QString error;
    EXPECT_FALSE(doc.saveFile(dir.filePath("missing/folder/out.xml"), &error));
    EXPECT_FALSE(error.isEmpty());
}
