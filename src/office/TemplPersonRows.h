#pragma once

#include <QString>
#include <vector>

#include "office/TemplPlaceholders.h"

class mOwner;
class mPolygon;

// The placeholder values of the owner and the parcel, for the template rows.
namespace mdlRegCard {

// The five gender words (by the patronymic's last letter: Cyrillic or Latin small "a" is
// female) and the owner's name, short and full, in the genitive, dative and nominative;
// the stored NM_rad and NM_dat, when not empty, stand for the declined name.
void addGenderAndNameRows(std::vector<PlaceholderRow>& rows, const mOwner& owner);
// The owner's name as "F.P. Surname" ("iofsi").
QString InitialsFirst(const mOwner& owner);

// The owner's registration address as every document prints it (model/PrintedAddress.h).
QString Propiska(const mOwner& owner);
// The owner's tax number, else the legal-entity code, trimmed.
QString IdentKod(const mOwner& owner);

// The parcel's address settlement first ("adresu") and street first ("adreso").
QString AdresU(const mPolygon& parcel);
QString AdresO(const mPolygon& parcel);

}  // namespace mdlRegCard
