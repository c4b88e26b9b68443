#pragma once

#include <QString>
#include <optional>

// Ukrainian case forms of the council, district and region names that the placeholder
// fills write ("рішення sovet_r ради", "raion_r району", "r_adm_r районної державної
// адміністрації", "oblast_r області"): a fixed number of letters is cut off the end of the
// trimmed name and a fixed ending appended; there is no dictionary of exceptions.
//
// A blank name gives the empty text. Nothing (no value) where the rule cannot be applied:
// a name shorter than the letters to cut, a council name without a second word, a
// hyphenated name whose second part is empty. The caller then leaves its placeholder.
namespace mdlRegCard {

// The first and the second of the pieces between single blanks of the untrimmed text,
// trimmed; two blanks in a row give an empty piece. No second word when there is one piece.
QString FirstWord(const QString& text);
std::optional<QString> SecondWord(const QString& text);

// The last letter replaced by "ої": "сільська" gives "сільської".
std::optional<QString> RodOi(const QString& word);

// The genitive of a feminine adjective-like name, which may have one hyphen: "Іванівська"
// gives "Іванівської", "Велика-Олександрівська" "Великої-Олександрівської" (first part
// ending in "а"), "Ново-Іванівська" "Ново-Іванівської" (in "о"); after any other letter only
// the end of the whole name changes. A name with two hyphens or more gives the empty text.
std::optional<QString> AdjRod(const QString& name);

// The council's name: AdjRod of the first word, a blank, RodOi of the second; further words
// are dropped ("Іванівська сільська рада" gives "Іванівської сільської").
std::optional<QString> SovetRod(const QString& name);

// The district's name: "Київський" gives "Київського" (RaionRod), "Київської" (RAdmRod,
// of its administration) and "Київська" (RAdmIm).
std::optional<QString> RaionRod(const QString& name);
std::optional<QString> RAdmRod(const QString& name);
std::optional<QString> RAdmIm(const QString& name);

// The region's name: "Київська" gives "Київської".
std::optional<QString> OblastRod(const QString& name);

}  // namespace mdlRegCard
