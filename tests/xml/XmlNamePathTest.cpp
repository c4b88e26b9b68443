#include <gtest/gtest.h>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlNamePath.h"
#include "platform/xml/XmlOps.h"

namespace {

// An exchange tree and a detached block that repeat names at several depths, so that
// document order, depth limits and scope all show.
class XmlNamePathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.loadBytes("<A><B><C>1</C><B><C>2</C><D><C>3</C></D></B></B><C>4</C>"
                                  "<D><B><C>5</C></B>text<C>6</C></D><B/></A>"));
        block = doc.createElement("B");
        XmlOps::setText(block.append_child("C"), "7");
        block.append_child("B").append_child("C");
    }

    // Every context of the tree and the block, elements only.
    std::vector<XmlElem> contexts() const
    {
        std::vector<XmlElem> all = XmlOps::selectNodes(doc.root(), "descendant-or-self::*[true()]");
        const std::vector<XmlElem> detached = XmlOps::selectNodes(block, "descendant-or-self::*[true()]");
        all.insert(all.end(), detached.begin(), detached.end());
        return all;
    }

    XmlDoc doc;
    XmlElem block;
};

}  // namespace

// A trailing "[true()]" keeps a path's meaning but sends it to the XPath engine: the walk
// must give the engine's answer, in its order, from every element.
TEST_F(XmlNamePathTest, AnswersAsTheXPathEngineDoes)
{
    const char* const paths[] = {"C", "B/C", "./B/C", ".//C", ".//B/C", "//C", "//B/C", "//B/B/C", "//A",
                                 "//A/D/C", "descendant-or-self::B", "descendant-or-self::B/C", "D/B/C", "X", "//X/C"};
    for (const XmlElem context : contexts()) {
        for (const char* path : paths) {
            SCOPED_TRACE(std::string(context.name()) + " " + path);
            ASSERT_TRUE(XmlNamePath::parse(QString::fromLatin1(path)));
            const QString viaEngine = QString::fromLatin1(path) + QStringLiteral("[true()]");
            EXPECT_EQ(XmlOps::selectNodes(context, QString::fromLatin1(path)), XmlOps::selectNodes(context, viaEngine));
            EXPECT_EQ(XmlOps::selectSingle(context, QString::fromLatin1(path)), XmlOps::selectSingle(context, viaEngine));
        }
    }
}

TEST_F(XmlNamePathTest, LeavesEverythingElseToTheEngine)
{
    for (const char* path : {"", "/A", "C[1]", "*", "//*", "..", "B/../C", "@a", "text()", "B | C", "child::C",
                             "B /C", "x:C", "//B//C", "B/"})
        EXPECT_FALSE(XmlNamePath::parse(QString::fromLatin1(path))) << path;
}
