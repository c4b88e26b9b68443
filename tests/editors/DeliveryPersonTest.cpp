/*
 * Checks the button that copies a person into the parcel's DeliveryPerson element. It copies the
 * grantee of the owner's right when the rights type, trimmed, is 1, and the owner otherwise. SetUp
 * adds an owner linked to the document in both directions and gives it a type-1 right with a
 * natural-person grantee. It then selects the document's node, so each press acts on that
 * document. The tests read back the copy through the page's controls and through the parcel's XML.
 */
#include <QPushButton>
#include <gtest/gtest.h>

#include "TehDocFixture.h"
#include "editors/DeliveryPersonCopy.h"
#include "model/mOwner.h"

namespace {

// A natural-person grantee with a full address and an additional note, so that copying these can
// be checked.
constexpr const char* kGranteePerson =
    "<Grantee><NaturalPerson><FullName><LastName>Грант</LastName><FirstName>Ганна</FirstName>"
    "<MiddleName>Іванівна</MiddleName></FullName><TaxNumber>2222222222</TaxNumber><Address><Country>804</Country>"
    "<Region>Київська область</Region><District>Фастівський район</District><Settlement>Мотовилівка</Settlement>"
    "</Address><AdditionalInfoBlock><AdditionalInfo>грантова примітка</AdditionalInfo></AdditionalInfoBlock>"
    "</NaturalPerson></Grantee>";
// A legal-entity grantee with only a name, a code and a region, for the entity branch of the copy.
constexpr const char* kGranteeEntity =
    "<Grantee><LegalEntity><Name>ТОВ Грант</Name><EDRPOU>12345678</EDRPOU><Address><Region>Львівська область</Region>"
    "</Address></LegalEntity></Grantee>";

// The document's first owner, Шевчук Олена, with a right of use whose grantee the tests give.
class DeliveryPersonTest : public TehDocFixture {
protected:
    void SetUp() override
    {
        TehDocFixture::SetUp();
        owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Шевчук Олена Петрівна");
        owner->KF_INKfizOsobi = QStringLiteral("3333333333");
        owner->LinkDoc = document->Doc_ID;
        // The owner names the document and the document lists the owner, so the link can be
        // followed from either side.
        document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        giveRight("1", kGranteePerson);
        read();
        tree().noteSelectedItem(document->Doc_ID);
    }

    void giveRight(const char* type, const char* grantee)
    {
        XmlElem block = project->mDOMDocument.createElement(QStringLiteral("LegalModeInfo"));
        pugi::xml_document fragment;
        // Wrapping the fragment in one root lets its children, the type followed by the grantee,
        // be copied in order into the block.
        const std::string text = std::string("<r><LegalModeType>") + type + "</LegalModeType>" + grantee + "</r>";
        fragment.load_string(text.c_str());
        for (const pugi::xml_node child : fragment.first_child().children()) block.append_copy(child);
        // This replaces the owner's legal mode info, so each call overrides the right given in
        // SetUp or by an earlier call.
        owner->setLegalModeInfo(block);
    }

    void press() { at<QPushButton>(QStringLiteral("cmdDelivery"))->click(); }
    QStringList deliveryChildren()
    {
        QStringList names;
        // The names of the direct children of the parcel's DeliveryPerson element, which show
        // whether a person or an entity was copied.
        for (const pugi::xml_node child : SemXml::find(parcel->ParcelInfo(), QStringLiteral("DeliveryPerson")).children())
            names << QString::fromUtf8(child.name());
        return names;
    }

    std::shared_ptr<mOwner> owner;
};

TEST_F(DeliveryPersonTest, TheGranteeOrTheOwnerIsCopiedByTheRightsType)
{
    const struct {
        const char* type;
        const char* name;
        const char* region;
    } cases[] = {
        {"1", "Грант Ганна Іванівна", "Київська"},
        {" 1 ", "Грант Ганна Іванівна", "Київська"},
        {"2", "Шевчук Олена Петрівна", ""},
        {"", "Шевчук Олена Петрівна", ""},
    };
    for (const auto& given : cases) {
        giveRight(given.type, kGranteePerson);
        press();
        // Exactly one child after every press, so a press replaces the earlier copy rather than
        // adding another.
        EXPECT_EQ(deliveryChildren(), QStringList({"NaturalPerson"})) << given.type;
        EXPECT_EQ(shown("txtDeliveryPerson(0)"), QString::fromUtf8(given.name)) << given.type;
        EXPECT_EQ(shown("jTxtDeliveryPerson(1)"), QString::fromUtf8(given.region)) << given.type;
    }
    // The last case copied the owner, so field 1 shows the owner's tax number.
    EXPECT_EQ(shown("txtDeliveryPerson(1)"), QStringLiteral("3333333333"));
}

// The copy keeps the additional data it brings: it goes into the exchange file as it is.
TEST_F(DeliveryPersonTest, TheCopyKeepsItsOwnAdditionalDataAndShowsIt)
{
    press();
    EXPECT_EQ(xmlOf(*parcel, "//DeliveryPerson//AdditionalInfo"), QStringLiteral("грантова примітка"));
    EXPECT_EQ(shown("txtDeliveryPerson(9)"), QStringLiteral("грантова примітка"));
    EXPECT_EQ(shown("jTxtDeliveryPerson(2)"), QStringLiteral("Фастівський"));
    EXPECT_EQ(shown("txtDeliveryPerson(2)"), QStringLiteral("Мотовилівка"));
    // The copy leaves the grantee in the owner's own legal mode info.
    EXPECT_EQ(SemXml::text(owner->LegalModeInfo(), QStringLiteral("Grantee//LastName")).value_or(""),
              QStringLiteral("Грант"))
        << "the owner's own elements stay";
}

TEST_F(DeliveryPersonTest, AnActWithoutDeliveryPersonGetsOneAfterTheDeliveryDate)
{
    for (const char* grantee : {kGranteeEntity, kGranteePerson}) {
        // Each round resets the parcel to a state act with no delivery person, so the insertion
        // point is tested again for each grantee kind.
        giveInfo(*parcel, (kDocumentation + stateAct(kTwoSigners, "")).c_str());
        giveRight("1", grantee);
        press();
        const XmlElem date = SemXml::find(parcel->ParcelInfo(), QStringLiteral("StateActInfo/DeliveryDate"));
        ASSERT_TRUE(date);
        EXPECT_STREQ(date.next_sibling().name(), "DeliveryPerson");
        EXPECT_EQ(deliveryChildren().size(), 1);
    }
    giveRight("1", kGranteeEntity);
    // The order is reversed here, right first and parcel info second, and the press still finds
    // the entity grantee.
    giveInfo(*parcel, (kDocumentation + stateAct(kTwoSigners, "")).c_str());
    press();
    EXPECT_EQ(shown("txtDeliveryPerson(0)"), QStringLiteral("ТОВ Грант"));
    EXPECT_EQ(shown("txtDeliveryPerson(1)"), QStringLiteral("12345678"));
    EXPECT_EQ(shown("jTxtDeliveryPerson(1)"), QStringLiteral("Львівська"));
}

TEST_F(DeliveryPersonTest, PressingTwiceGivesWhatPressingOnceGives)
{
    press();
    const QByteArray once = project->mDOMDocument.saveBytes();
    const QString name = shown("txtDeliveryPerson(0)");
    press();
    EXPECT_EQ(deliveryChildren(), QStringList({"NaturalPerson"}));
    EXPECT_EQ(shown("txtDeliveryPerson(0)"), name);
    // Writing the editor and pressing again must give a document of the same size as after the
    // first press.
    write();
    press();
    EXPECT_EQ(project->mDOMDocument.saveBytes().size(), once.size());
}

TEST_F(DeliveryPersonTest, TheQuarterNodeLeavesThePageAsItIs)
{
    // The quarter's node finds no document, so the page keeps the fixture's existing delivery
    // person.
    tree().noteSelectedItem(QStringLiteral("Root"));
    press();
    EXPECT_EQ(shown("txtDeliveryPerson(0)"), QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(xmlOf(*parcel, "//DeliveryPerson//LastName"), QStringLiteral("Коваль"));
}

TEST_F(DeliveryPersonTest, TheDocumentIsFoundFromTheNodeOfItsParcelOwnerOrChild)
{
    const struct {
        QString node;
        QString parent;
        bool found;
    } cases[] = {
        {document->Doc_ID, QString(), true},
        {parcel->Pol_ID, QString(), true},
        {owner->Vl_ID, QString(), true},
        {QStringLiteral("Z_1"), document->Doc_ID, true},
        {QStringLiteral("Root"), document->Doc_ID, false},
    };
    for (const auto& given : cases)
        EXPECT_EQ(DeliveryPersonCopy::documentOfNode(*project, given.node, given.parent) == document, given.found)
            << given.node.toStdString();
}

}  // namespace
