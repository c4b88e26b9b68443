/*
 * Checks the element shapes that XmlShapes builds for a natural person, a legal entity and an
 * address. outline reduces a subtree to its names in order, so child order and nesting are
 * compared as one string. Repeated calls append after existing children. The ParentRule argument
 * and a parent from another document decide whether anything is created.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "model/xml/XmlShapes.h"
#include "platform/xml/XmlOps.h"

using namespace XmlShapes;

namespace {

// "Name(Child,Child(Grandchild))": names and order of a subtree, texts left out.
QString outline(XmlElem element)
{
    QStringList children;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling())
        children << outline(child);
    const QString name = XmlOps::name(element);
    // A leaf gives its bare name; an element with children gives its name followed by the
    // children's outlines.
    return children.isEmpty() ? name : name + '(' + children.join(',') + ')';
}

// The address shape appears in three tests: as the last child of a natural person, inside a legal
// entity, and built alone.
const QString kAddress = QStringLiteral(
    "Address(Country,ZIP,Region,District,Settlement,Street,Building,Block,BuildingUnit)");

}  // namespace

TEST(XmlShapesTest, NaturalPersonHasItsChildrenInOrderWithAddressLast)
{
    XmlDoc doc;
    XmlElem parent = doc.createElement("Authentication");
    // The returned element is the new NaturalPerson, which is the parent's first child because the
    // parent started empty.
    XmlElem person = CreateXMLNaturalPersonInfo(doc, parent);
    EXPECT_EQ(person, parent.first_child());
    EXPECT_EQ(outline(parent),
              "Authentication(NaturalPerson(FullName(LastName,FirstName,MiddleName),TaxNumber,"
              "Passport(DocumentType,PassportNumber,PassportIssuedDate,IssuanceAuthority,"
              "PassportSeries),AdditionalInfoBlock(AdditionalInfo),Citizenship,"
                  + kAddress + "))");
    // The leaves are created without text, so the whole subtree reads as empty.
    EXPECT_EQ(XmlOps::text(parent), "");
}

TEST(XmlShapesTest, LegalEntityHasAddressBetweenEdrpouAndAdditionalInfo)
{
    XmlDoc doc;
    XmlElem parent = doc.createElement("Grantee");
    CreateXMLLegalEntityInfo(doc, parent);
    EXPECT_EQ(outline(parent),
              "Grantee(LegalEntity(Name,EDRPOU," + kAddress
                  + ",AdditionalInfoBlock(AdditionalInfo)))");
}

TEST(XmlShapesTest, AddressAlone)
{
    XmlDoc doc;
    XmlElem parent = doc.createElement("Executor");
    CreateXMLAdress(doc, parent);
    EXPECT_EQ(outline(parent.first_child()), kAddress);
}

TEST(XmlShapesTest, BuildingTwiceGivesTwoBlocksAfterWhatWasThere)
{
    XmlDoc doc;
    XmlElem parent = doc.createElement("Leasee");
    CreateXMLNaturalPersonInfo(doc, parent);
    CreateXMLLegalEntityInfo(doc, parent);
    // Each call adds a new block after the existing ones instead of reusing a block of the same
    // name.
    CreateXMLNaturalPersonInfo(doc, parent);
    QStringList names;
    for (XmlElem child = parent.first_child(); child; child = child.next_sibling())
        names << XmlOps::name(child);
    EXPECT_EQ(names.join(','), "NaturalPerson,LegalEntity,NaturalPerson");
}

TEST(XmlShapesTest, ParentRuleDecidesWhatHappensWithoutParent)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<R/>"));
    // With Required and a null parent, none of the three builders creates anything.
    EXPECT_FALSE(CreateXMLNaturalPersonInfo(doc, XmlElem(), ParentRule::Required));
    EXPECT_FALSE(CreateXMLLegalEntityInfo(doc, XmlElem(), ParentRule::Required));
    EXPECT_FALSE(CreateXMLAdress(doc, XmlElem(), ParentRule::Required));

    // With the default rule and no parent, the block is created detached and can be searched in
    // its own tree.
    XmlElem loose = CreateXMLLegalEntityInfo(doc, XmlElem());
    ASSERT_TRUE(loose);
    EXPECT_FALSE(XmlOps::isAttached(loose));
    EXPECT_TRUE(XmlOps::selectSingle(loose, "//LegalEntity/Address/BuildingUnit"));

    XmlDoc other;
    XmlElem foreign = other.createElement("Proprietor");
    // A parent from another document is refused, and nothing is added to it.
    EXPECT_FALSE(CreateXMLNaturalPersonInfo(doc, foreign));
    EXPECT_FALSE(foreign.first_child());
}
