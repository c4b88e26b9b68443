#include "office/RegCardState.h"
#pragma once

#include <QString>

class CardDictionary;

// The parcel card's month names and code dictionaries, kept in regCard().
namespace mdlRegCard {

// Fills monthRod with the genitive month names; calling it again changes nothing.
void InitMonth();

// Reads "Base/PravDok.csv", "Base/UKFVZ.csv" and "Base/UKCVZ.csv" of the program folder
// into sprPravDok, sprUKFVZ and sprUKCVZ (columns "Kod_pravdok", "Kod_formvlas" and
// "Prizn_f" for the code, "Opis" for the description) and sets flagCardSpr. It stops at
// the first file that cannot be read or has a row without those columns and returns false;
// flagCardSpr then stays false, so the next caller loads again.
bool LoadCardSpr();

// The description of the first entry whose code equals `code` exactly (letter case and
// blanks count); the empty text when there is none.
QString SprOpis(const QString& code, const CardDictionary& table);

}  // namespace mdlRegCard
