#pragma once

#include <QString>
#include <optional>

// Ukrainian case forms of the council, district and region names that the placeholder
// fills write ("рішення sovet_r ради", "raion_r району", "r_adm_r районної державної
// адміністрації", "oblast_r області"): a fixed number of letters is cut off the end of the
// trimmed name and a fixed ending appended. The councils' names come from the dictionaries
// with the adjectives their councils use, so no exceptions are kept here.
//
// A blank name gives the empty text. Nothing (no value) where the rule cannot be applied:
// a name shorter than the letters to cut, a council name of one word, a hyphenated name
// whose last part is empty. The caller then leaves its placeholder.
namespace mdlRegCard {

// The last letter replaced by "ої": "сільська" gives "сільської".
std::optional<QString> RodOi(const QString& word);

// The genitive of a feminine adjective-like name, which may be hyphenated: the last part
// through RodOi, each part before it that is a feminine adjective too; a noun before it stays.
// "Іванівська" gives "Іванівської", "Велика-Олександрівська" "Великої-Олександрівської",
// "Лиманська-Друга" "Лиманської-Другої", "Кам'янка-Бузька" "Кам'янка-Бузької",
// "Ново-Іванівська" "Ново-Іванівської", "Кам'янець-Подільська" "Кам'янець-Подільської",
// "Гаї-за-Рудівська" "Гаї-за-Рудівської".
std::optional<QString> AdjRod(const QString& name);

// The council's name, each of its words through AdjRod; a last word "рада" is dropped
// ("Іванівська сільська рада" gives "Іванівської сільської", "Губинська Перша сільська"
// "Губинської Першої сільської").
std::optional<QString> SovetRod(const QString& name);

// The district's name: "Київський" gives "Київського" (RaionRod), "Київської" (RAdmRod,
// of its administration) and "Київська" (RAdmIm).
std::optional<QString> RaionRod(const QString& name);
std::optional<QString> RAdmRod(const QString& name);
std::optional<QString> RAdmIm(const QString& name);

// The region's name: "Київська" gives "Київської".
std::optional<QString> OblastRod(const QString& name);

}  // namespace mdlRegCard
