/*
 * Checks XmlSkeleton::build, which parses an outline of names, with parentheses for children and
 * commas between siblings, into elements under a parent. The results are compared through the
 * fixture's outline text.
 */
#include <gtest/gtest.h>

#include "model/XmlSkeleton.h"
#include "support/ProjectFixture.h"

namespace {

using XmlElementHelpers::ParentRule;

class XmlSkeletonTest : public ProjectFixture {};

TEST_F(XmlSkeletonTest, BuildsTheOutlineInOrder)
{
    XmlDoc doc;
    const XmlElem parent = doc.createElement("Block");
    // An element created but never attached must not appear under Block. The blanks around G are
    // dropped.
    XmlOps::setText(doc.createElement("Other"), "x");
    EXPECT_TRUE(XmlSkeleton::build(doc, parent, u"A(B,C(D,E)),F, G "));
    EXPECT_EQ(outline(parent), "Block(A(B,C(D,E)),F,G)");
}

TEST_F(XmlSkeletonTest, StopsAtTheFirstFailureAndKeepsWhatWasBuilt)
{
    const struct {
        const char* label;
        const char16_t* text;
        QString built;
    } rows[] = {
        {"bad name", u"A,1B,C", "Block(A)"},
        {"unclosed group", u"A(B", "Block(A(B))"},
        {"stray closing", u"A),B", "Block(A)"},
        {"empty name", u"A,,B", "Block(A)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        XmlDoc doc;
        const XmlElem parent = doc.createElement("Block");
        EXPECT_FALSE(XmlSkeleton::build(doc, parent, row.text));
        EXPECT_EQ(outline(parent), row.built);
    }
}

TEST_F(XmlSkeletonTest, RequiredParentBuildsNothingWithoutOne)
{
    XmlDoc doc;
    // Under ParentRule::Required, a null parent makes build fail.
    EXPECT_FALSE(XmlSkeleton::build(doc, XmlElem(), u"A(B)", ParentRule::Required));
}

}  // namespace
