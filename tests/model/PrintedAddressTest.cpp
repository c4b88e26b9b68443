#include <gtest/gtest.h>

#include "model/PrintedAddress.h"
#include "model/mOwner.h"
#include "support/OwnerAddressParts.h"

namespace {

// A place of the region or the district goes where a later part names the same place,
// however each spells it; a place named once stays, and so do two different cities.
TEST(PrintedAddressTest, EachPlaceIsNamedOnce)
{
    const struct {
        const char* region;
        const char* district;
        const char* settlement;
        const char* places;
    } cases[] = {
        {"м.Київ", "", "", "м.Київ"},
        {"м. Київ", "", "м. Київ", "м. Київ"},
        {"Київ", "", "м.Київ", "м.Київ"},
        {"місто Київ", "м. Київ", "", "м. Київ"},
        {"м. Київ", "м. Київ", "м.  Київ", "м.  Київ"},
        {"м. Київ", "Голосіївський", "", "м. Київ, Голосіївський район"},
        {"м. Київ", "м. Бровари", "", "м. Київ, м. Бровари"},
        {"м. Севастополь", "", "с. Орлине", "м. Севастополь, с. Орлине"},
        {"Київська", "м. Бровари", "м.Бровари", "Київська область, м.Бровари"},
        {"Київська", "Києво-Святошинський", "м. Київ", "Київська область, Києво-Святошинський район, м. Київ"},
        {"Київська область", "", "с. Київ", "Київська область, с. Київ"},
        // So does each place of a region or district that names several.
        {"Київська обл., м. Бровари", "", "м.Бровари", "Київська обл., м.Бровари"},
        {"Сумська обл., Роменський р-н", "Роменський район", "", "Сумська обл., Роменський район"},
        {"Сумська обл., Роменський р-н", "Сумська область, Роменський", "с. Засулля",
         "Сумська область, Роменський район, с. Засулля"},
        {"Сумська, Роменський р-н", "Недригайлівський", "", "Сумська область, Роменський р-н, Недригайлівський район"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        mOwner owner;
        OwnerAddressParts{c.region, c.district, c.settlement}.giveTo(owner);
        EXPECT_EQ(PrintedAddress(owner).joined().toStdString(), c.places);
    }
}

// The act breaks the line between the parts; a range with nothing in it is empty, and no
// part is ever joined with an empty one.
TEST(PrintedAddressTest, TheBlankPartsLeaveNoSeparator)
{
    using Part = PrintedAddress::Part;
    mOwner owner;
    OwnerAddressParts{" ", "Бучанський", "", " вул. Нова ", "", "2", " "}.giveTo(owner);
    const PrintedAddress address(owner);
    EXPECT_EQ(address.joined(), QStringLiteral("Бучанський район, вул. Нова, корп.2"));
    EXPECT_EQ(address.joined(Part::Region, Part::District), QStringLiteral("Бучанський район"));
    EXPECT_EQ(address.joined(Part::Settlement, Part::Flat), QStringLiteral("вул. Нова, корп.2"));
    EXPECT_EQ(address.joined(Part::Settlement, Part::Settlement), QString());
    EXPECT_EQ(address.part(Part::Block), QStringLiteral("корп.2"));
    const mOwner nowhere;
    EXPECT_EQ(PrintedAddress(nowhere).joined(), QString());
}

}  // namespace
