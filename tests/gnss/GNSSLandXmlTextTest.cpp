/*
 * Tests GNSSLandXmlText, which turns a receiver's LandXML export into text with decode and strips
 * it for parsing with LoadClearXML. LoadClearXML removes the LandXML root's attributes and every
 * HexagonLandXML block, and drops stray text ahead of the document. Its flagHeadCut is false only
 * when an XML declaration opens the text. It yields nothing when the root is missing or a block is
 * left unclosed. decode follows the encoding the declaration names and reads UTF-8 where none is
 * named, keeping a byte-order mark as U+FEFF.
 */
#include <gtest/gtest.h>

#include "formats/other/gnss/GNSSLandXmlText.h"

using namespace Qt::StringLiterals;

namespace {

TEST(GNSSLandXmlText, TheRootLosesItsAttributesAndTheHeadDecidesFlagHeadCut)
{
    // The third case drops the mark because a declaration follows it; the fourth, where the root
    // follows it directly, keeps it; both count as a cut head.
    const QString bom(QChar(0xFEFF));
    // Each case holds the input, the cleaned text expected and the flag expected.
    const struct {
        QString text;
        QString cleaned;
        bool headCut;
    } cases[] = {
        {u"<?xml version=\"1.0\"?>\n<LandXML xmlns=\"urn:l\" a=\"1\"><P/></LandXML>"_s,
         u"<?xml version=\"1.0\"?>\n<LandXML><P/></LandXML>"_s, false},
        {u"<LandXML\n xmlns=\"urn:l\"><P/></LandXML>"_s, u"<LandXML><P/></LandXML>"_s, true},
        // A byte-order mark is text before the first "<": dropped, and the head counts as cut.
        {bom + u"<?xml version=\"1.0\"?><LandXML v=\"2\"/></LandXML>"_s,
         u"<?xml version=\"1.0\"?><LandXML></LandXML>"_s, true},
        {bom + u"<LandXML></LandXML>"_s, bom + u"<LandXML></LandXML>"_s, true},
        {u"junk<!-- c --><LandXML></LandXML>"_s, u"<!-- c --><LandXML></LandXML>"_s, true},
        // Every copy of the maker's block goes; the rest stays as it was.
        {u"<LandXML><HexagonLandXML a=1>x</HexagonLandXML><P/><HexagonLandXML a=1>x</HexagonLandXML></LandXML>"_s,
         u"<LandXML><P/></LandXML>"_s, true},
    };
    for (const auto& c : cases) {
        const auto cleaned = GNSSLandXmlText::LoadClearXML(c.text);
        // Stops at the first case yielding no text, since the lines below dereference it.
        ASSERT_TRUE(cleaned) << c.text.toStdString();
        EXPECT_EQ(cleaned->text, c.cleaned) << c.text.toStdString();
        EXPECT_EQ(cleaned->flagHeadCut, c.headCut) << c.text.toStdString();
    }
}

TEST(GNSSLandXmlText, NoRootOrAnUnclosedMakerBlockIsNoText)
{
    // In order: no LandXML root, a root never closed, a maker block opened without a close, and a
    // close ahead of the open.
    for (const QString& text : {u"<?xml version=\"1.0\"?><Other/>"_s, u"<LandXML"_s,
                                u"<LandXML><HexagonLandXML></LandXML>"_s,
                                u"<LandXML></HexagonLandXML><HexagonLandXML></LandXML>"_s})
        EXPECT_FALSE(GNSSLandXmlText::LoadClearXML(text)) << text.toStdString();
}

TEST(GNSSLandXmlText, DecodesByTheDeclaredEncodingAndKeepsTheByteOrderMark)
{
    // These bytes are not valid UTF-8, so the expected text shows that the named windows-1251
    // encoding was used.
    const QByteArray cp1251 = QByteArray("<?xml version='1.0' encoding='windows-1251'?><LandXML a=\"") + "\xcf\xee\xeb\xe5" + "\"/>";
    EXPECT_EQ(GNSSLandXmlText::decode(cp1251), u"<?xml version='1.0' encoding='windows-1251'?><LandXML a=\"Поле\"/>"_s);
    const QByteArray utf8 = QByteArray("\xef\xbb\xbf<LandXML a=\"") + QString(u"Поле"_s).toUtf8() + "\"/>";
    EXPECT_EQ(GNSSLandXmlText::decode(utf8), QChar(0xFEFF) + u"<LandXML a=\"Поле\"/>"_s);
    // An encoding name that cannot be found gives no text at all.
    EXPECT_FALSE(GNSSLandXmlText::decode("<?xml version=\"1.0\" encoding=\"no-such-code\"?><LandXML/>"));
    // Bytes that are no UTF-8 where no other encoding is named.
    EXPECT_FALSE(GNSSLandXmlText::decode("<LandXML a=\"\xcf\xee\"/>"));
}

}  // namespace
