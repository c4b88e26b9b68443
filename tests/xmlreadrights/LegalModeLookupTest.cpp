/*
 * Builds one LegalModeLookup over all six ProprietorInfo entries, then detaches them one by one.
 * Each forOwner(i) must equal the first LegalModeInfo that a fresh query over the whole document
 * finds at that moment.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "formats/xml/LegalModeLookup.h"
#include "platform/xml/XmlOps.h"

// Each owner gets the legal mode a query of the whole document finds while the owner is
// read, the owners before it having left the document with their own legal modes.
TEST(LegalModeLookup, GivesWhatTheDocumentHoldsWhenEachOwnerIsRead)
{
    XmlDoc doc;
    ASSERT_TRUE(doc.loadBytes("<F><Parcel><Proprietors>"
                              "<ProprietorInfo><LegalModeInfo>own 0</LegalModeInfo></ProprietorInfo>"
                              "<ProprietorInfo/>"
                              "<ProprietorInfo><X><LegalModeInfo>own 2</LegalModeInfo></X></ProprietorInfo>"
                              "<ProprietorInfo><ProprietorInfo><LegalModeInfo>nested</LegalModeInfo></ProprietorInfo>"
                              "</ProprietorInfo><ProprietorInfo/>"
                              "</Proprietors><LegalModeInfo>parcel</LegalModeInfo></Parcel></F>"));
    const XmlElem root = doc.root();
    const std::vector<XmlElem> proprietors = XmlOps::selectNodes(root, QStringLiteral("//ProprietorInfo"));
    // Document order puts the nested entry fifth, inside the fourth. So i = 1 finds own 2 once
    // entry 0 is gone, and detaching the fourth entry also takes the fifth's own legal mode with
    // it, leaving parcel.
    ASSERT_EQ(proprietors.size(), 6u);
    LegalModeLookup lookup(root, proprietors);
    QStringList found;
    for (std::size_t i = 0; i < proprietors.size(); ++i) {
        const XmlElem expected = XmlOps::selectSingle(root, QStringLiteral(".//LegalModeInfo"));
        const XmlElem legalMode = lookup.forOwner(i);
        EXPECT_EQ(legalMode, expected) << i;
        found << XmlOps::text(legalMode);
        XmlOps::detach(proprietors[i]);
    }
    EXPECT_EQ(found, (QStringList{"own 0", "own 2", "own 2", "nested", "parcel", "parcel"}));
    // After the loop Proprietors holds no LegalModeInfo at all, so with no owners the lookup gives
    // a null element.
    EXPECT_FALSE(LegalModeLookup(XmlOps::selectSingle(root, QStringLiteral("//Parcel/Proprietors")), {}).forOwner(0));
}
