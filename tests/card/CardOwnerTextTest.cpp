/*
 * Checks how the card writes an owner. OwnerAddress joins the address parts, OwnerCategory picks
 * the owner's category text, and OwnerIdentCode picks the code shown with it. Each case builds an
 * mOwner from plain fields, with no project behind it.
 */
#include <gtest/gtest.h>

#include "model/mOwner.h"
#include "office/CardOwnerText.h"
#include "support/OwnerAddressParts.h"

namespace {

struct AddressCase {
    OwnerAddressParts address;
    const char* expected;
};

TEST(CardOwnerText, AddressJoinsThePartsThatArePresent)
{
    // Parts are trimmed and blank ones skipped. The region gets " обл." and the district " район",
    // though " м. Бровари" in the district place is written trimmed without it. The building is
    // written after "корп." and the apartment after "кв.".
    const AddressCase cases[] = {
        {{"Київська", "Обухівський", "с. Гора", "вул. Садова", "1", "2", "3"},
         "Київська обл., Обухівський район, с. Гора, вул. Садова, 1, корп.2, кв.3"},
        {{"Київська", " м. Бровари", "", "", "", "", "7"}, "Київська обл., м. Бровари, кв.7"},
        {{"", "Обухівський", "", "", "", "", ""}, "Обухівський район"},
        {{"", "", "", "вул. Садова", "1", "", ""}, "вул. Садова, 1"},
        {{" ", " ", "", "", "", "", ""}, ""},
        {{"", "", "", "", "", "", ""}, ""},
    };
    for (const AddressCase& c : cases) {
        mOwner owner;
        c.address.giveTo(owner);
        EXPECT_EQ(mdlRegCard::OwnerAddress(owner), QString::fromUtf8(c.expected)) << c.expected;
    }
}

struct CategoryCase {
    const char* taxNumber;
    const char* entityCode;
    const char* passportCountry;
    const char* documentKind;
    const char* addressCountry;
    const char* expected;  // null: nothing written
    const char* identCode;
};

TEST(CardOwnerText, CategoryAndIdentificationCode)
{
    const char* citizens = "Фізичні особи (громадяни України)";
    const char* foreigners = "Фізичні особи (іноземні та без громадянства)";
    const char* ukrainianEntity = "Юридичні особи (засн. громадянами України та юр. особами України)";
    const char* foreignEntity = "Юридичні особи (засн. іноземними громадянами та юр. особами)";
    // An entity code, or no tax number at all, makes a legal entity; among these cases it is
    // foreign only for address country "616", while "804" and a blank country give a Ukrainian
    // one. With a tax number alone, passport country exactly "804" means a citizen, and any other
    // country text, " 804" with its space too, means a foreigner. Without a country, kind "В"
    // means a citizen, "в" a foreigner, and no kind gives no category.
    const CategoryCase cases[] = {
        {"1234567890", "", "804", "П", "", citizens, "1234567890"},
        {"1234567890", "", "826", "В", "", foreigners, "1234567890"},
        {"1234567890", "", " 804", "", "", foreigners, "1234567890"},
        {"1234567890", "", "", "В", "", citizens, "1234567890"},
        {"1234567890", "", "", "в", "", foreigners, "1234567890"},
        {"1234567890", "", "", "", "", nullptr, "1234567890"},
        {"", "87654321", "", "", "616", foreignEntity, "87654321"},
        {"", "87654321", "", "", "804", ukrainianEntity, "87654321"},
        {"", "87654321", "", "", " ", ukrainianEntity, "87654321"},
        {"1234567890", "87654321", "804", "В", "616", foreignEntity, "1234567890"},
        {"", "", "804", "В", "", ukrainianEntity, ""},
    };
    for (const CategoryCase& c : cases) {
        mOwner owner;
        owner.KF_INKfizOsobi = QString::fromUtf8(c.taxNumber);
        owner.KU_INKUredOsobi = QString::fromUtf8(c.entityCode);
        owner.PP_Pasport1_KodStrani = QString::fromUtf8(c.passportCountry);
        owner.PP_Pasport2_TipDoc = QString::fromUtf8(c.documentKind);
        owner.AU_AdressVlasn1_KodStrani = QString::fromUtf8(c.addressCountry);
        const std::optional<QString> category = mdlRegCard::OwnerCategory(owner);
        const std::string label = std::string(c.taxNumber) + "/" + c.entityCode + "/" + c.passportCountry + "/" + c.addressCountry;
        if (c.expected)
            EXPECT_EQ(category.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.expected)) << label;
        else
            EXPECT_FALSE(category.has_value()) << label;
        // The identification code is the tax number when there is one, else the entity code.
        EXPECT_EQ(mdlRegCard::OwnerIdentCode(owner), QString::fromUtf8(c.identCode)) << label;
    }
}

}  // namespace
