/*
 * Checks, one table row at a time, that XmlQuoteUnescape::unescapeTextQuotes turns &quot; and
 * &apos; in element text into plain quotes. Attribute values, comments, CDATA and declarations
 * keep their escapes, and the output ends in exactly one CR LF whether the input had none or
 * several.
 */
#include <gtest/gtest.h>

#include "formats/xml/XmlQuoteUnescape.h"

struct UnescapeCase {
    const char* what;
    const char* before;
    const char* after;
};

class XmlQuoteUnescapeTest : public ::testing::TestWithParam<UnescapeCase> {};

TEST_P(XmlQuoteUnescapeTest, UnescapesOnlyElementTexts)
{
    // The what text is streamed into any failure, so a broken row names itself. The expected bytes
    // go through QByteArray, so the UTF-8 Cyrillic text is compared byte for byte.
    EXPECT_EQ(XmlQuoteUnescape::unescapeTextQuotes(GetParam().before), QByteArray(GetParam().after)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlQuoteUnescapeTest,
    ::testing::Values(
        UnescapeCase{"texts get plain quotes and a final line break",
                     "<a>ТОВ &quot;Агро&quot; &apos;1&apos; &amp; &lt;</a>", "<a>ТОВ \"Агро\" '1' &amp; &lt;</a>\r\n"},
        UnescapeCase{"attribute values keep their escapes, also with a \">\" inside",
                     "<a n=\"x &quot;&gt; y\" m='&apos;>'>&quot;</a>\n", "<a n=\"x &quot;&gt; y\" m='&apos;>'>\"</a>\r\n"},
        UnescapeCase{"comments, CDATA and declarations stay as they are",
                     "<?xml version=\"1.0\"?><!-- &quot; --><a><![CDATA[&quot;]]></a>\n",
                     "<?xml version=\"1.0\"?><!-- &quot; --><a><![CDATA[&quot;]]></a>\r\n"},
        UnescapeCase{"the last line break, whatever it was, becomes one CR LF", "<a/>\n\r\n", "<a/>\r\n"}));
