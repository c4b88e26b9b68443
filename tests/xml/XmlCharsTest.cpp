#include <gtest/gtest.h>

#include "platform/xml/XmlChars.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlSavedForm.h"

// Bringing a tree to its saved form, texts and attribute values lose exactly the
// characters XML 1.0 forbids; each element that lost one is named once, in document order.
TEST(XmlChars, DropsForbiddenCharactersAndNamesTheirElements)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R><A/><B/><C/><D/></R>"));
    const XmlElem root = doc.root();
    const auto element = [&](const char* name) { return XmlOps::selectSingle(root, QString::fromLatin1(name)); };
    XmlOps::setText(element("A"), QStringLiteral("Шев\x1A" "ченка\x01"));
    XmlOps::setText(element("B"), QStringLiteral("таб\tрядок\nповерн\r 😀 \uFFFD"));
    XmlOps::setAttribute(element("C"), QStringLiteral("n"), QString(QChar(0xFFFE)) + QStringLiteral("x") + QChar(0xFFFF));
    XmlOps::setText(element("D"), QStringLiteral("a"));
    element("D").append_child(pugi::node_pcdata).set_value("\x02" "b");

    const std::vector<XmlElem> changed = XmlSavedForm::normalize(root);

    EXPECT_EQ(changed, (std::vector<XmlElem>{element("A"), element("C"), element("D")}));
    EXPECT_EQ(XmlOps::text(element("A")), QStringLiteral("Шевченка"));
    EXPECT_EQ(XmlOps::text(element("B")), QStringLiteral("таб\tрядок\nповерн\n 😀 \uFFFD"));
    EXPECT_EQ(XmlOps::attribute(element("C"), QStringLiteral("n")), QStringLiteral("x"));
    EXPECT_EQ(XmlOps::text(element("D")), QStringLiteral("ab"));
    EXPECT_TRUE(XmlSavedForm::normalize(root).empty());
}
