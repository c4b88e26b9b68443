#pragma once

#include <QString>
#include <optional>

class mOwner;

// What the registration card says of an owner beyond the fields it copies as stored.
// A value counts as present when its trimmed text is not empty.
namespace mdlRegCard {

// The owner category of the card's table 2. A legal entity (a legal-entity code, whatever
// else it has) is "founded by foreigners" when its address has a country code other than
// "804"; a natural person (a tax number) is a citizen by the identity document's country
// code "804", else, without a country code, by the document kind "В". Nothing for a natural
// person with neither, so the template's text stays; an owner with no code at all counts as
// a Ukrainian legal entity.
std::optional<QString> OwnerCategory(const mOwner& owner);

// The identification code: the tax number when present, else the legal-entity code.
QString OwnerIdentCode(const mOwner& owner);

// The address as every document prints it (model/PrintedAddress.h), the region's word
// abbreviated "обл.".
QString OwnerAddress(const mOwner& owner);

}  // namespace mdlRegCard
