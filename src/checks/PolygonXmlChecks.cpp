#include "checks/CheckStore.h"
#include "checks/XmlCheckRule.h"
#include "model/mPolygon.h"

// The XML checks of a parcel's block: location, address, category and purpose, form of
// ownership. The region and the district are the quarter's, so their findings open it.
namespace {

const XmlCheck kNoLocationRow = {"//ParcelLocationInfo", 101, "месторасположение участка", nullptr, "Отсутствует", 1};
const XmlCheck kQuarterRows[] = {
    {"//Region", 101, "область", "Не указана", "Отсутствует", 1},
    {"//District", 102, "район", "Не указан", "Отсутствует", 1},
};
const XmlCheck kSettlementRow = {"//Settlement", 2, "населенный пункт или сельский совет", "Не указан", "Отсутствует", 1};
const XmlCheck kBelongingRow = {"//ParcelLocation", 105, "принадлежность к населенному пункту", "Не указана", "Отсутствует", 1};
const XmlCheck kParcelNoAddressRow = {"//ParcelAddress", 3, "адрес участка", nullptr, "Отсутствует", 1};
const XmlCheck kParcelAddressRows[] = {
    {"//StreetType", 104, "тип проезда", "Не указан", "Отсутствует", 1},
    {"//StreetName", 3, "название проезда/улицы", "Не введено", "Отсутствует", 1},
    {"//Building", 4, "номер участка/дома", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoCategoryRow = {"//CategoryPurposeInfo", 101, "категория земель", nullptr, "Отсутствует", 1};
const XmlCheck kCategoryRows[] = {
    {"//Category", 110, "категория земель", "Не указана", "Отсутствует", 1},
    {"//Purpose", 5, "целевое использование", "Не указано", "Отсутствует", 1},
    {"//Use", 111, "код целевого использования", "Не указан", "Отсутствует", 1},
};
const XmlCheck kNoOwnershipRow = {"//OwnershipInfo", 112, "форма собственности", nullptr, "Отсутствует", 1};
const XmlCheck kOwnershipRows[] = {
    {"//OwnershipInfo/Code", 112, "форма собственности", "Не указана", "Отсутствует", 1},
};

XmlCheckTarget ErrorChecking(mPolygon& parcel)
{
    return {parcel.ParcelInfo(), parcel.Pol_ID, QStringLiteral("Участок"), parcel.SC_NomUch, true,
            XmlCheckTarget::documentOf(parcel.linkProj())};
}

XmlCheckTarget ErrorCheckingKvartal(const XmlCheckTarget& parcel)
{
    XmlCheckTarget quarter = parcel;
    quarter.msgId = QStringLiteral("Root");
    return quarter;
}

// The parts are looked for inside the location: the block's legal mode holds addresses
// with a Region, a District, a Settlement and a Building of their own.
void checkLocation(const XmlCheckTarget& parcel)
{
    if (!parcel.has(kNoLocationRow.path)) return parcel.ErrorChecking(kNoLocationRow);
    const XmlCheckTarget location = parcel.below(kNoLocationRow.path);
    ErrorCheckingKvartal(location).ErrorChecking(kQuarterRows);
    location.ErrorChecking(kSettlementRow);
    // An Urban or a Rural child answers the question even when it is empty.
    if (!location.has(kBelongingRow.path) || (!location.has("//Urban") && !location.has("//Rural")))
        location.ErrorChecking(kBelongingRow);
    location.ErrorCheckingParts(kParcelAddressRows, kParcelNoAddressRow);
}

// The category's parts likewise inside it.
void checkCategory(const XmlCheckTarget& parcel)
{
    if (!parcel.has(kNoCategoryRow.path)) return parcel.ErrorChecking(kNoCategoryRow);
    parcel.below(kNoCategoryRow.path).ErrorChecking(kCategoryRows);
}

}  // namespace

void mPolygon::SemantikTestXML()
{
    if (!CheckStore::windowLoaded()) return;
    ErrFlags.fill(false);
    ErrObj = false;
    // A block made now takes the address, as one made with the parcel would; a block
    // there is is checked as it stands.
    if (!builtParcelInfo()) AD_L();
    const XmlCheckTarget parcel = ErrorChecking(*this);
    checkLocation(parcel);
    checkCategory(parcel);
    parcel.ErrorCheckingParts(kOwnershipRows, kNoOwnershipRow);
}
