#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/XmlChildCursor.h"
#include "platform/xml/XmlChildrenAside.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlRemovalLog.h"

namespace {

struct Item {
    std::string code;
    std::string note;
};

// A list written the way the metric writers write one: each item an element with a
// nested element and two leaves, the note left out when empty.
void writeList(XmlElem list, const std::vector<Item>& items)
{
    XmlChildCursor cursor(list);
    for (const Item& item : items) {
        XmlChildCursor element(cursor.element("Item"));
        element.leaf("Code", item.code);
        XmlChildCursor kind(element.element("Kind"));
        kind.leaf("Survey", std::string_view());
        kind.finish();
        if (!item.note.empty()) element.leaf("Note", QString::fromStdString(item.note));
        element.finish();
    }
    cursor.finish();
}

QByteArray writtenAfresh(const std::vector<Item>& items)
{
    XmlDoc doc;
    EXPECT_TRUE(doc.loadBytes("<List/>"));
    writeList(doc.root(), items);
    return doc.saveBytes();
}

struct RewriteCase {
    const char* what;
    const char* earlier;  // the list as an earlier write or a file left it
    std::vector<Item> items;
};

class XmlChildCursorTest : public ::testing::TestWithParam<RewriteCase> {};

// Whatever the list held, writing it again leaves what writing it afresh leaves.
TEST_P(XmlChildCursorTest, WritingOverALeavesWhatWritingAfreshLeaves)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes(GetParam().earlier));
    writeList(doc.root(), GetParam().items);
    EXPECT_EQ(doc.saveBytes(), writtenAfresh(GetParam().items)) << GetParam().what;
}

const char* const kTwoItems =
    "<List><Item><Code>1</Code><Kind><Survey/></Kind><Note>a</Note></Item>"
    "<Item><Code>2</Code><Kind><Survey/></Kind></Item></List>";

INSTANTIATE_TEST_SUITE_P(
    Table, XmlChildCursorTest,
    ::testing::Values(
        RewriteCase{"same values", kTwoItems, {{"1", "a"}, {"2", ""}}},
        RewriteCase{"changed texts", kTwoItems, {{"7", ""}, {"8", "нова"}}},
        RewriteCase{"fewer items", kTwoItems, {{"1", "a"}}},
        RewriteCase{"more items", kTwoItems, {{"1", "a"}, {"2", ""}, {"3", "c"}}},
        RewriteCase{"nothing left", kTwoItems, {}},
        RewriteCase{"an empty list", "<List/>", {{"1", "a"}}},
        RewriteCase{"other names, attributes, comments and mixed text",
                    "<List>lead<Other/><Item id=\"x\"><Code>1</Code></Item><!--c--><Item><Code><B>1</B></Code>"
                    "<Kind>text<Survey>s</Survey><Extra/></Kind><Note><![CDATA[a]]></Note><Tail/></Item></List>",
                    {{"1", "a"}, {"2", "b"}}}));

// Elements taken out through the log are back where they stood when it ends, whatever
// the order they were taken in, nested ones and neighbours included.
TEST(XmlRemovalLogTest, PutsEveryElementBackInItsPlace)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R><A><A1/><A2>t</A2><A3/></A><B/><C><C1/></C><D/></R>"));
    const QByteArray before = doc.saveBytes();
    const auto element = [&](const char* path) { return XmlOps::selectSingle(doc.root(), QString::fromLatin1(path)); };
    const XmlElem b = element("B");
    {
        XmlRemovalLog log;
        for (const char* path : {"A/A2", "B", "C/C1", "A/A3", "C", "D", "A/A1"})
            log.remove(element(path));
        EXPECT_EQ(doc.saveBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n\t<A />\n</R>\n"));
        EXPECT_FALSE(XmlOps::isAttached(b));
    }
    EXPECT_EQ(doc.saveBytes(), before);
    EXPECT_EQ(element("B"), b);
}

// Searches meanwhile see an empty element in each place; afterwards the tree is as it
// was, with the same elements in it.
TEST(XmlChildrenAsideTest, ListsStepAsideWholeAndComeBack)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R><M><P><X>1</X></P><L><Y>2</Y></L><C/></M></R>"));
    const QByteArray before = doc.saveBytes();
    const XmlElem points = XmlOps::selectSingle(doc.root(), QStringLiteral("M/P"));
    const XmlElem lines = XmlOps::selectSingle(doc.root(), QStringLiteral("M/L"));
    {
        const XmlChildrenAside aside{points, lines};
        EXPECT_FALSE(XmlOps::selectSingle(doc.root(), QStringLiteral("//X")));
        EXPECT_TRUE(XmlOps::selectSingle(doc.root(), QStringLiteral("M/L")));
        EXPECT_EQ(XmlOps::text(points), QStringLiteral("1"));
    }
    EXPECT_EQ(doc.saveBytes(), before);
    EXPECT_EQ(XmlOps::selectSingle(doc.root(), QStringLiteral("M/P")), points);
}

}  // namespace
