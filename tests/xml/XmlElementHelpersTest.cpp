/*
 * Tests the element helpers built on XmlDoc. cXMLelem appends under a parent or makes a detached
 * element, and creates nothing when it fails. clearXMLchild removes leading element children, and
 * XmlNodeEmpty tells whether any text lies beneath an element. AddXmlElem appends only under a
 * real parent, and loadTemplate reads the shipped template from the program folder. detachedPlaces
 * counts the children of the node XmlHolder::holderOf gives for a document, and the tests expect
 * that count to stay at zero after every call that creates nothing.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>

#include "app/AppState.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlHolder.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"

using namespace XmlElementHelpers;

namespace {

long detachedPlaces(XmlDoc& doc)
{
    const XmlElem holder = XmlHolder::holderOf(doc.raw());
    return std::distance(holder.begin(), holder.end());
}

}  // namespace

TEST(ElementFactory, AppendsUnderParentOrCreatesDetached)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R><A/></R>"));
    XmlElem made = cXMLelem(doc, doc.root(), "B");
    EXPECT_EQ(made, doc.root().last_child());
    EXPECT_EQ(XmlOps::name(made), "B");

    // A null parent gives a detached element, and a // search from it finds that element itself.
    XmlElem loose = cXMLelem(doc, XmlElem(), "ParcelInfo");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(XmlOps::isAttached(loose));
    EXPECT_EQ(XmlOps::selectSingle(loose, "//ParcelInfo"), loose);
}

TEST(ElementFactory, FailsWithoutLeavingAnything)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R/>"));
    XmlDoc other;
    ASSERT_TRUE(other.loadBytes("<Other/>"));
    XmlElem text = doc.root().append_child(pugi::node_pcdata);

    // The adjacent parcel's rule: no parent, no element.
    EXPECT_FALSE(cXMLelem(doc, XmlElem(), "AdjacentUnitInfo", ParentRule::Required));
    // Each of these fails: the Required rule with no parent, a name with a blank, an empty name, a
    // parent from another document, and a text node as parent.
    EXPECT_FALSE(cXMLelem(doc, doc.root(), "bad name"));
    EXPECT_FALSE(cXMLelem(doc, XmlElem(), ""));
    EXPECT_FALSE(cXMLelem(doc, other.root(), "Stray"));
    EXPECT_FALSE(cXMLelem(doc, text, "UnderText"));

    // No failed call left anything among doc's detached elements or under the other document's
    // root.
    EXPECT_EQ(detachedPlaces(doc), 0);
    EXPECT_FALSE(other.root().first_child());
    // With a real parent, the Required rule succeeds.
    EXPECT_TRUE(cXMLelem(doc, doc.root(), "Proprietor", ParentRule::Required));
}

TEST(ClearXmlChild, RemovesElementChildrenUntilTheFirstOtherNode)
{
    struct Case {
        const char* xml;
        bool result;
        const char* left;  // names and texts of the children left
    };
    const Case cases[] = {
        {"<R><A/><B><C/></B><D/></R>", true, ""},
        {"<R/>", false, ""},
        {"<R>text<A/></R>", false, "#text,A"},
        {"<R><A/><B/>text<C/></R>", false, "#text,C"},
        {"<R><![CDATA[x]]></R>", false, "#text"},
    };
    for (const Case& c : cases) {
        XmlDoc doc;
        ASSERT_TRUE(doc.loadBytes(c.xml));
        EXPECT_EQ(clearXMLchild(doc.root()), c.result) << c.xml;
        QStringList left;
        for (XmlElem child = doc.root().first_child(); child; child = child.next_sibling())
            left << (child.type() == pugi::node_element ? XmlOps::name(child) : "#text");
        EXPECT_EQ(left.join(','), c.left) << c.xml;
    }
    // A null element gives false.
    EXPECT_FALSE(clearXMLchild(XmlElem()));
}

TEST(ClearXmlChild, EmptiesDetachedBlocksWithoutTouchingOthers)
{
    XmlDoc doc;
    XmlElem first = doc.createElement("ProprietorInfo");
    first.append_child("Authentication").append_child("NaturalPerson");
    XmlElem second = doc.createElement("ProprietorInfo");
    second.append_child("Authentication");
    EXPECT_TRUE(clearXMLchild(first));
    EXPECT_FALSE(first.first_child());
    EXPECT_TRUE(second.first_child());
    EXPECT_FALSE(XmlOps::isAttached(first));
}

TEST(XmlNodeEmptyTest, EmptyUnlessSomeChildHoldsText)
{
    const std::pair<const char*, bool> cases[] = {
        {"<R/>", true},
        {"<R a=\"1\"/>", true},
        {"<R><A/></R>", true},
        {"<R><A/><B><C/></B></R>", true},
        {"<R><A><B>0</B></A></R>", false},
        {"<R>x</R>", false},
        {"<R><A/><B>\n  </B></R>", true},  // blanks with a line end lay the markup out
        {"<R><A/><B> </B></R>", false},     // a blank on one line is a value
    };
    for (const auto& [xml, empty] : cases) {
        XmlDoc doc;
        ASSERT_TRUE(doc.loadBytes(xml));
        EXPECT_EQ(XmlNodeEmpty(doc.root()), empty) << xml;
    }
    // A null element counts as empty.
    EXPECT_TRUE(XmlNodeEmpty(XmlElem()));

    XmlDoc doc;
    XmlElem built = doc.createElement("R");
    XmlOps::setText(built.append_child("A"), " ");
    // The rule that a single blank is a value also holds for a tree built in code, not only for
    // text that was loaded.
    EXPECT_FALSE(XmlNodeEmpty(built));
}

TEST(AddXmlElemTest, AppendsUnderParentAndCreatesNothingWithout)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<StateActInfo/>"));
    AddXmlElem(doc, doc.root(), "DeliveryPerson");
    EXPECT_TRUE(XmlOps::selectSingle(doc.root(), "DeliveryPerson"));
    // Neither a null parent nor a bad name creates anything, whether detached or under the root.
    AddXmlElem(doc, XmlElem(), "DeliveryPerson");
    AddXmlElem(doc, doc.root(), "bad name");
    EXPECT_EQ(detachedPlaces(doc), 0);
    EXPECT_EQ(XmlOps::selectNodes(doc.root(), "*").size(), 1u);
}

class TemplateLoad : public FreshApp {};

TEST_F(TemplateLoad, LoadsTheShippedTemplate)
{
    XmlDoc doc;
    QString error;
    ASSERT_TRUE(loadTemplate(doc, app().programFolder, &error)) << error.toStdString();
    EXPECT_EQ(XmlOps::name(doc.root()), "UkrainianCadastralExchangeFile");
    EXPECT_EQ(doc.encoding(), XmlDoc::Encoding::Utf8);
}

TEST_F(TemplateLoad, MissingTemplateIsReportedAndTheDocumentStaysUsable)
{
    XmlDoc doc;
    ASSERT_TRUE(loadTemplate(doc, app().programFolder));
    XmlElem block = cXMLelem(doc, XmlElem(), "ParcelInfo");

    QTemporaryDir emptyFolder;
    // programFolder now points at an empty folder, so the template file cannot be found.
    app().programFolder = emptyFolder.path();
    QString error;
    EXPECT_FALSE(loadTemplate(doc, app().programFolder, &error));
    EXPECT_FALSE(error.isEmpty());

    // The failed load left the earlier template tree in use, and the detached block still attaches
    // under Parcels.
    XmlElem parcels = XmlOps::selectSingle(doc.root(), "//CadastralQuarterInfo/Parcels");
    ASSERT_TRUE(parcels);
    EXPECT_EQ(XmlOps::appendChild(parcels, block), block);
    EXPECT_EQ(XmlOps::selectSingle(doc.root(), "//ParcelInfo"), block);

    XmlDoc fresh;
    EXPECT_FALSE(loadTemplate(fresh, app().programFolder));
    // A document that never had a tree stays without one, yet cXMLelem still makes detached
    // elements in it.
    EXPECT_FALSE(fresh.hasTree());
    EXPECT_TRUE(cXMLelem(fresh, XmlElem(), "ParcelInfo"));
    // With no tree, a search from root finds nothing.
    EXPECT_FALSE(XmlOps::selectSingle(fresh.root(), "//ParcelInfo"));
}
