#pragma once

#include <QString>
#include <vector>

class mOwner;
class mPolygon;
class mProj;

// The texts the state act writes into a sheet's fields, made from the model alone.
namespace mdlGAkt {

// The parcel's address on the A4(В) and A3(Г) sheets: settlement, "type street", building and
// flat joined by ", "; a flat without a building is dropped.
QString ParcelAddress(const mPolygon& parcel);
// The parcel's address on "Шаблон 8": street first (the street-first option) or settlement
// first.
QString ParcelAddressStreetFirst(const mPolygon& parcel);
QString ParcelAddressSettlementFirst(const mPolygon& parcel);

// The owner's address as every document prints it (model/PrintedAddress.h), in two lines.
// The form is chosen by the district and the settlement as stored: in the Odesa form (either
// holds "Одеса") the first line holds it all and the second is not written; in the city form
// (either holds "м.") the first line holds the places and the second the street onwards; in
// the village form the first the region and the district, the second the settlement onwards.
// A first line that holds anything closes with ",".
struct OwnerAddress {
    QString line1;
    QString line2;
    bool odesa = false;
};
OwnerAddress OwnerAddressLines(const mOwner& owner);

// The parcel's cadastral number, its missing parts written as the blanks the form leaves.
QString KadNomOrBlanks(const mProj& project, const mPolygon& parcel);

// The tax number with its digits spaced apart; `filled` false when the owner has neither
// number (the field then keeps its text).
struct TaxNumber {
    QString text;
    bool filled = false;
};
TaxNumber SpacedTaxNumber(const mOwner& owner);

// The total of the areas (hectares) each rounded by the area format first, formatted by it.
QString TotalArea(const std::vector<double>& hectares, const QString& mask);

// The area of the parcel's land uses of a land-use code, formatted by the area format; "03"
// and "04" sum the codes "05" to "12". "-" for none.
QString PlosadUgodByKod(const mProj& project, const mPolygon* parcel, const QString& code, const QString& mask);
// The land-use code a negative field code stands for; empty when it stands for none.
QString LandUseCodeOfField(int fieldCode);

}  // namespace mdlGAkt
