/*
 * Checks how XmlOps selects elements from a detached block and from the exchange tree, and how it
 * moves elements between the two. The fixture loads a small tree and creates three detached blocks
 * in the same document. Since gtest builds the fixture anew for each test, every test starts with
 * the same blocks detached. Later tests cover attachedEach against isAttached, refused moves,
 * shared handles, clones, and the places left in the holder. They also check text and attribute
 * access and name checks, and that plain paths walked without XPath match the engine's answers.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlHolder.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlWalk.h"

namespace {

// A project document with a tree holding X and two detached blocks holding X each.
class XmlScopeTest : public ::testing::Test {
protected:
    // first and second have the same shape but different texts, so a match shows which block it
    // came from. bare holds no X, so "//X" from it finds something only after it is attached.
    void SetUp() override
    {
        ASSERT_TRUE(doc.loadBytes("<Root><Parcels/><X>tree</X></Root>"));
        first = block("ParcelInfo", "first");
        second = block("ParcelInfo", "second");
        bare = doc.createElement("AdjacentUnitInfo");
        bare.append_child("Inner");
    }

    // Builds name/Metric/X with the given text through createElement, so the returned top element
    // has no parent in the tree.
    XmlElem block(const char* name, const char* text)
    {
        XmlElem top = doc.createElement(name);
        XmlOps::setText(top.append_child("Metric").append_child("X"), text);
        return top;
    }

    XmlDoc doc;
    // Handles into nodes that doc owns; copying a handle refers to the same element rather than
    // copying it.
    XmlElem first, second, bare;
};

}  // namespace

// The search starts at the top of the block the context belongs to, whether the context is that
// top or below it.
TEST_F(XmlScopeTest, DoubleSlashOnDetachedElementStaysInItsOwnTree)
{
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(first, "//X")), "first");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(second.first_child(), "//X")), "second");
    // Neither the other block nor the exchange tree is reached.
    EXPECT_FALSE(XmlOps::selectSingle(bare, "//X"));
    EXPECT_FALSE(XmlOps::selectSingle(bare.first_child(), "//Metric/X"));
    EXPECT_TRUE(XmlOps::selectNodes(bare, "//X").empty());
    // ParcelInfo, Metric and X make three, so the holder of detached elements is not counted as a
    // match.
    EXPECT_EQ(XmlOps::selectNodes(first, "//*").size(), 3u);
}

TEST_F(XmlScopeTest, DoubleSlashIncludesTheTopMostDetachedAncestor)
{
    XmlElem deep = XmlOps::selectSingle(first, "Metric/X");
    // From the X two levels down, "//ParcelInfo" still finds the block's top, so that top element
    // is itself searched.
    EXPECT_EQ(XmlOps::selectSingle(deep, "//ParcelInfo"), first);
    EXPECT_EQ(XmlOps::selectSingle(first, "//ParcelInfo/Metric/X"), deep);
    EXPECT_EQ(XmlOps::selectSingle(deep, "//Metric"), first.first_child());
    // Nothing outside the block is reachable by going up from it.
    EXPECT_FALSE(XmlOps::selectSingle(first, "//ParcelInfo/.."));
    // X's ancestors inside the block are Metric and ParcelInfo, so a third ancestor does not
    // exist.
    EXPECT_FALSE(XmlOps::selectSingle(deep, "//X/ancestor::*[3]"));
}

// Once bare sits under Parcels, its "//" searches from the tree's root, and detached blocks stay
// out of reach.
TEST_F(XmlScopeTest, DoubleSlashOnAttachedElementSearchesTheWholeTreeOnly)
{
    XmlElem parcels = XmlOps::selectSingle(doc.root(), "//Parcels");
    XmlOps::appendChild(parcels, bare);
    // Document order: the tree's X comes after Parcels, the block's after its Inner.
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(bare, "//X")), "tree");
    EXPECT_EQ(XmlOps::selectSingle(bare, "//Root"), doc.root());
    EXPECT_EQ(XmlOps::selectNodes(bare.first_child(), "//X").size(), 1u);
    // first goes under Parcels, which comes before the tree's X under Root, so first's X comes
    // first in document order.
    XmlOps::appendChild(parcels, first);
    const std::vector<XmlElem> both = XmlOps::selectNodes(bare, "//X");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(XmlOps::text(both[0]), "first");
    EXPECT_EQ(XmlOps::text(both[1]), "tree");
    // The holder of detached elements is never part of the tree.
    EXPECT_EQ(XmlOps::selectNodes(doc.root(), "//*").size(), 8u);
    // Root's parent is the document node, which ".." does not return as an element.
    EXPECT_FALSE(XmlOps::selectSingle(doc.root(), "//Root/.."));
}

TEST_F(XmlScopeTest, OtherPathsAreRelativeToTheElement)
{
    XmlElem metric = first.first_child();
    EXPECT_EQ(XmlOps::selectSingle(first, "Metric"), metric);
    EXPECT_EQ(XmlOps::selectSingle(first, ".//X"), metric.first_child());
    // Metric has only an X child, so a relative "Metric" from it finds nothing.
    EXPECT_FALSE(XmlOps::selectSingle(metric, "Metric"));
    EXPECT_FALSE(XmlOps::selectSingle(bare, ".//X"));
}

// "//X" finds first's X, "//Inner" finds nothing because Inner is in bare, and "Metric" finds the
// child; the result is in document order, so Metric comes before X.
TEST_F(XmlScopeTest, UnionsAreScopedBranchByBranch)
{
    const std::vector<XmlElem> found = XmlOps::selectNodes(first, "//X | //Inner | Metric");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], first.first_child());
    EXPECT_EQ(XmlOps::text(found[1]), "first");
    // The bar inside the quoted literal does not split the union. Its branch matches nothing,
    // because X holds "first", and "//Metric" gives the one element.
    EXPECT_EQ(XmlOps::selectNodes(first, "//X[. = 'a|b'] | //Metric").size(), 1u);
}

// Paths that do not parse, or that yield a number, an attribute or an unbound variable, give no
// element instead of failing.
TEST_F(XmlScopeTest, BadPathsFindNothing)
{
    for (const char* path : {"", "//", "//X[", "count(//X)", "//X/@id", "$undefined"}) {
        EXPECT_FALSE(XmlOps::selectSingle(first, path)) << path;
        EXPECT_TRUE(XmlOps::selectNodes(first, path).empty()) << path;
    }
    // A null context also gives no element.
    EXPECT_FALSE(XmlOps::selectSingle(XmlElem(), "//X"));
}

// appendChild returns the element it moved. The handle x, taken before the move, keeps pointing at
// the same node through attaching and detaching.
TEST_F(XmlScopeTest, AttachAndDetachMoveTheSameNode)
{
    XmlElem parcels = XmlOps::selectSingle(doc.root(), "//Parcels");
    XmlElem x = XmlOps::selectSingle(first, "//X");
    EXPECT_EQ(XmlOps::appendChild(parcels, first), first);
    EXPECT_TRUE(XmlOps::isAttached(first));
    EXPECT_TRUE(XmlOps::isAttached(x));
    EXPECT_EQ(first.parent(), parcels);
    XmlOps::setText(x, "edited while attached");

    // After detaching, Parcels is empty again and first keeps the edit made while it was in the
    // tree.
    XmlOps::detach(first);
    EXPECT_FALSE(XmlOps::isAttached(first));
    EXPECT_FALSE(parcels.first_child());
    EXPECT_EQ(XmlOps::selectSingle(first, "//X"), x);
    EXPECT_EQ(XmlOps::text(x), "edited while attached");

    // Detaching part of a detached block gives the part a tree of its own.
    XmlElem metric = first.first_child();
    // Metric leaves first and becomes the top of its own block, so "//Metric" from it finds
    // itself.
    XmlOps::detach(metric);
    EXPECT_FALSE(first.first_child());
    EXPECT_FALSE(XmlOps::selectSingle(first, "//X"));
    EXPECT_EQ(XmlOps::selectSingle(metric, "//Metric"), metric);
}

// Asked of many elements at once (more than climb in step), of every depth, in the tree
// or detached, and of what is no element of a tree, each answer is that of isAttached.
TEST_F(XmlScopeTest, AttachedEachAnswersAsIsAttachedForEveryElement)
{
    // first is attached so that some asked elements sit inside an attached block.
    XmlOps::appendChild(XmlOps::selectSingle(doc.root(), "//Parcels"), first);
    XmlElem deep = doc.root();
    for (int level = 0; level < 30; ++level) deep = deep.append_child("Level");
    // Includes a null handle, the document node above the root, the root, the 30-deep element, and
    // bare with its child.
    std::vector<XmlElem> asked{XmlElem(), doc.root().parent(), doc.root(), deep, bare, bare.first_child()};
    for (const XmlElem block : {first, second}) {
        // Adds every element of both blocks, walked in document order within each.
        for (XmlElem node = block; node; node = XmlWalk::nextInSubtree(node, block)) asked.push_back(node);
    }
    // Adds each ancestor of deep, stopping before the root.
    for (XmlElem up = deep; up != doc.root(); up = up.parent()) asked.push_back(up);
    asked.push_back(XmlHolder::holderOf(bare));

    const std::vector<char> answers = XmlOps::attachedEach(asked);
    ASSERT_EQ(answers.size(), asked.size());
    for (size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(bool(answers[k]), XmlOps::isAttached(asked[k])) << "element " << k << " " << asked[k].name();
    // Index 3 is deep, which is in the tree; index 4 is bare, which is detached.
    EXPECT_TRUE(answers[3]);
    EXPECT_FALSE(answers[4]);
}

TEST_F(XmlScopeTest, InsertBeforePlacesAndRefusesImpossibleMoves)
{
    XmlElem root = doc.root();
    XmlElem x = XmlOps::selectSingle(root, "X");
    // insertBefore returns the moved element and places it just before x under root.
    EXPECT_EQ(XmlOps::insertBefore(root, bare, x), bare);
    EXPECT_EQ(bare.next_sibling(), x);

    XmlDoc other;
    // Three refusals: a parent from another document, a parent inside the moved element itself,
    // and a null element.
    EXPECT_FALSE(XmlOps::appendChild(other.createElement("Foreign"), second));
    EXPECT_FALSE(XmlOps::appendChild(second.first_child(), second));
    EXPECT_FALSE(XmlOps::appendChild(root, XmlElem()));
    // After the refusals, second still has its own shape and is still detached.
    EXPECT_EQ(XmlOps::selectSingle(second, "//X").parent().parent(), second);
    EXPECT_FALSE(XmlOps::isAttached(second));
}

// Two objects hold copies of one handle; moving or editing through one shows through the other.
TEST_F(XmlScopeTest, AnElementSharedByTwoObjectsStaysOneElement)
{
    struct Holder {
        XmlElem info;
    };
    Holder owner{first};
    Holder copyHolder{first};
    XmlOps::appendChild(XmlOps::selectSingle(doc.root(), "//Parcels"), owner.info);
    EXPECT_TRUE(XmlOps::isAttached(copyHolder.info));
    XmlOps::setText(XmlOps::selectSingle(copyHolder.info, "Metric/X"), "via second holder");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(owner.info, "Metric/X")), "via second holder");
    XmlOps::detach(copyHolder.info);
    EXPECT_FALSE(XmlOps::isAttached(owner.info));
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(owner.info, "//X")), "via second holder");
    // The edit was made while attached, but after detaching it is not in the saved tree.
    EXPECT_FALSE(doc.saveBytes().contains("via second holder"));
}

TEST_F(XmlScopeTest, CloneIsDetachedAndIndependent)
{
    // The clone is a different detached element; editing it leaves first's text alone.
    XmlElem copy = XmlOps::cloneDetached(first);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, first);
    XmlOps::setText(XmlOps::selectSingle(copy, "//X"), "copy");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(first, "//X")), "first");
    // The clone's "//X" stays in the clone and does not reach first's X.
    EXPECT_EQ(XmlOps::selectNodes(copy, "//X").size(), 1u);
}

TEST_F(XmlScopeTest, RemovingAndAttachingLeaveNoEmptyPlaceBehind)
{
    // The holder keeps one place per detached block, three after SetUp.
    const XmlElem holder = XmlHolder::holderOf(doc.root());
    const auto places = [&] { return std::distance(holder.begin(), holder.end()); };
    // Removing first and attaching bare each take a place away, leaving second's; detaching bare
    // adds its place back, making two.
    ASSERT_EQ(places(), 3);
    XmlOps::remove(first);
    XmlOps::appendChild(doc.root(), bare);
    EXPECT_EQ(places(), 1);
    XmlOps::detach(bare);
    EXPECT_EQ(places(), 2);

    // Removing a child of a detached block leaves the block itself in place.
    XmlOps::remove(second.first_child());
    EXPECT_EQ(XmlOps::name(second), "ParcelInfo");
    EXPECT_FALSE(second.first_child());
    // Removing the root leaves the document with no tree.
    XmlOps::remove(doc.root());
    EXPECT_FALSE(doc.hasTree());
}

TEST(XmlText, ReadsTheWholeSubtreeAndSetsOneTextNode)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<A>a<B>b<C>c</C><D/></B><![CDATA[<e>]]><F>f</F></A>"));
    XmlElem a = doc.root();
    // text joins the character data and CDATA of every descendant in document order, so "a", "b",
    // "c", "<e>" and "f" make "abc<e>f".
    EXPECT_EQ(XmlOps::text(a), "abc<e>f");
    EXPECT_EQ(XmlOps::text(a.child("B")), "bc");
    EXPECT_EQ(XmlOps::text(a.child("B").child("D")), "");
    EXPECT_EQ(XmlOps::text(XmlElem()), "");

    // setText replaces all of B's children, C and D included, with one text node.
    XmlOps::setText(a.child("B"), "новий & <текст>");
    EXPECT_EQ(XmlOps::text(a), QStringLiteral("aновий & <текст><e>f"));
    XmlElem b = a.child("B");
    EXPECT_EQ(b.first_child().type(), pugi::node_pcdata);
    EXPECT_FALSE(b.first_child().next_sibling());

    // Setting an empty text removes every child and adds no empty text node.
    XmlOps::setText(a, "");
    EXPECT_FALSE(a.first_child());
    EXPECT_EQ(XmlOps::text(a), "");
}

TEST(XmlAttributes, SetReadAndReplace)
{
    XmlDoc doc;
    XmlElem e = doc.createElement("Feature");
    XmlOps::setAttribute(e, "code", "ellipsoid");
    // A second set of the same attribute replaces its value instead of adding another attribute.
    XmlOps::setAttribute(e, "code", "projection");
    XmlOps::setAttribute(e, "bad name", "x");
    EXPECT_EQ(XmlOps::attribute(e, "code"), "projection");
    EXPECT_EQ(XmlOps::attribute(e, "missing"), "");
    EXPECT_EQ(XmlOps::selectSingle(e, "//Feature[@code='projection']"), e);
}

TEST(XmlNames, InvalidNamesCreateNothing)
{
    XmlDoc doc;
    // Empty names, names that start with a digit or hyphen, and names with a space or "<" give a
    // null element.
    for (const char* name : {"", "1abc", "a b", "a<b", "-x"})
        EXPECT_FALSE(doc.createElement(name)) << name;
    for (const char* name : {"Parcel", "_x", "SC42_3", "Категорія", "a.b-c"})
        EXPECT_TRUE(doc.createElement(name)) << name;
}

// The matches of the plain paths, found by walking the tree, are the ones XPath
// gives, in the same order: nested elements of one name, a chain whose first name is the top of the
// search, and detached elements, from every kind of context.
TEST(XmlSimplePaths, FirstMatchIsTheOneXPathGives)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<A><B><X><A><B><C>1</C></B></A></X><C>2</C><B><C>3</C></B></B><D><B><C>4</C></B></D>"
                              "<Імя><Поле>5</Поле></Імя></A>"));
    XmlElem detached = doc.createElement("A");
    // The detached A holds a copy of the outer B, so paths starting with A also match a detached
    // top.
    ASSERT_TRUE(detached.append_copy(doc.root().first_child()));
    const XmlElem outerB = doc.root().first_child();
    const XmlElem innerA = XmlOps::selectNodes(doc.root(), "//X/A").front();
    // Contexts are the root, the outer B, the nested A, the detached top, its child, and the last
    // C of the detached copy.
    const std::vector<XmlElem> contexts{doc.root(),     outerB,           innerA,
                                        detached,       detached.first_child(), XmlOps::selectNodes(detached, "//C").back()};
    const char* paths[] = {"//C",    "//B/C",   "//A/B/C", "//A",      "//A/B",   "//D/B/C", "//Імя/Поле", "//Z",
                           ".//C",   ".//B/C",  ".//A/B",  ".//A",     "./B/C",   "B/C",     "B",          "C",
                           "X/A/B",  "./C",     "//X/A",   ".//X/A/B", " //C ",   "//B/B/C",
                           "descendant-or-self::A", "descendant-or-self::B/C", "descendant-or-self::A/B/C"};
    for (std::size_t c = 0; c < contexts.size(); ++c) {
        for (const char* path : paths) {
            // A union with a branch that finds nothing is left to XPath.
            const QString walked = QString::fromUtf8(path);
            const std::vector<XmlElem> all = XmlOps::selectNodes(contexts[c], walked + QStringLiteral(" | self::Nothing"));
            EXPECT_EQ(XmlOps::selectNodes(contexts[c], walked), all) << "context " << c << ", path " << path;
            // selectSingle must give the first element that selectNodes returns, or null when
            // there is none.
            EXPECT_EQ(XmlOps::selectSingle(contexts[c], walked), all.empty() ? XmlElem() : all.front())
                << "context " << c << ", path " << path;
        }
    }
}
