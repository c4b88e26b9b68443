/*
 * Checks the genitive and nominative forms the card writes for council, district, district
 * administration and region names. Each routine gives no value when it cannot form the name.
 * routine maps a routine's name to its function, so one table of text cases drives them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "office/CaseForms.h"

namespace {

using Routine = std::function<std::optional<QString>(const QString&)>;

struct CaseFormCase {
    const char* routine;
    const char* name;
    std::optional<const char*> expected;  // none: the routine fails
};

// Any name not matched above gives OblastRod.
Routine routine(const std::string& name)
{
    if (name == "RodOi") return mdlRegCard::RodOi;
    if (name == "AdjRod") return mdlRegCard::AdjRod;
    if (name == "SovetRod") return mdlRegCard::SovetRod;
    if (name == "RaionRod") return mdlRegCard::RaionRod;
    if (name == "RAdmRod") return mdlRegCard::RAdmRod;
    if (name == "RAdmIm") return mdlRegCard::RAdmIm;
    return mdlRegCard::OblastRod;
}

TEST(CaseForms, EndingsOfCouncilDistrictAndRegionNames)
{
    // SovetRod drops a closing "рада", trims and squeezes spaces, and needs a word before the
    // council's kind. So a lone adjective fails, and so does a hyphen standing as a word. A
    // hyphened part that is an adjective agrees, while a noun part such as "Кам'янка" or "Рава"
    // keeps its form. RAdmRod and RAdmIm turn the district's masculine adjective into the
    // administration's feminine one.
    const CaseFormCase cases[] = {
        {"SovetRod", "Іванівська сільська", "Іванівської сільської"},
        {"SovetRod", "Іванівська сільська рада", "Іванівської сільської"},
        {"SovetRod", "Велика-Олександрівська селищна", "Великої-Олександрівської селищної"},
        {"SovetRod", " Іванівська  сільська ", "Іванівської сільської"},
        {"SovetRod", "Іванівська", std::nullopt},
        {"SovetRod", "Іванівська рада", std::nullopt},
        {"SovetRod", "Гаї-за-Рудівська сільська", "Гаї-за-Рудівської сільської"},
        {"SovetRod", "Губинська Перша сільська", "Губинської Першої сільської"},
        {"SovetRod", "Бахмацька міська", "Бахмацької міської"},
        {"SovetRod", "Кам'янець-Подільська міська", "Кам'янець-Подільської міської"},
        // A first part that is a noun keeps its form; one that is an adjective agrees.
        {"SovetRod", "Кам'янка-Бузька міська", "Кам'янка-Бузької міської"},
        {"SovetRod", "Рава-Руська міська", "Рава-Руської міської"},
        {"SovetRod", "Руда-Колтівська сільська", "Руда-Колтівської сільської"},
        {"SovetRod", "Скала-Подільська селищна", "Скала-Подільської селищної"},
        {"SovetRod", "Слобода-Комарівська сільська", "Слобода-Комарівської сільської"},
        {"SovetRod", "Асканія-Нівська селищна", "Асканія-Нівської селищної"},
        {"SovetRod", "Лиманська-Друга сільська", "Лиманської-Другої сільської"},
        {"SovetRod", "Бистрицька-Гірська сільська", "Бистрицької-Гірської сільської"},
        {"SovetRod", "Аерофлотська селищна рада", "Аерофлотської селищної"},
        {"SovetRod", "Іванівська - сільська", std::nullopt},
        {"RaionRod", "Київський", "Київського"},
        {"RAdmRod", "Київський", "Київської"},
        {"RAdmIm", "Київський", "Київська"},
        {"OblastRod", "Київська", "Київської"},
        {"RaionRod", "  Київський ", "Київського"},
        {"RaionRod", "К", std::nullopt},
        {"RAdmIm", "К", std::nullopt},
        {"OblastRod", "К", "ої"},
        {"RodOi", "сільська", "сільської"},
        {"AdjRod", "Іванівська", "Іванівської"},
        {"AdjRod", "Велика-Олександрівська", "Великої-Олександрівської"},
        {"AdjRod", "Ново-Іванівська", "Ново-Іванівської"},
        {"AdjRod", "Кам'янець-Подільська", "Кам'янець-Подільської"},
        {"AdjRod", "Велика - Олександрівська", "Великої-Олександрівської"},
        {"AdjRod", "Велика-Нова-Іванівська", "Великої-Нової-Іванівської"},
        {"AdjRod", "Кам'янка-Бузька", "Кам'янка-Бузької"},
        {"AdjRod", "Рава-Руська", "Рава-Руської"},
        {"AdjRod", "Велика-", std::nullopt},
        {"AdjRod", "Ново- ", std::nullopt},
    };
    // For the one-letter name "К", RaionRod and RAdmIm fail, while OblastRod gives "ої" because
    // its last letter gives way to the ending. AdjRod fails when a hyphen has nothing after it.
    for (const CaseFormCase& c : cases) {
        // A case with no expected text wants no value, which differs from the empty text a blank
        // name gives.
        const std::optional<QString> expected =
            c.expected ? std::optional<QString>(QString::fromUtf8(*c.expected)) : std::nullopt;
        EXPECT_EQ(routine(c.routine)(QString::fromUtf8(c.name)), expected) << c.routine << "(" << c.name << ")";
    }
}

TEST(CaseForms, ABlankNameGivesTheEmptyTextFromEveryRoutine)
{
    // A null text and one made only of spaces both count as blank.
    for (const char* name : {"RodOi", "AdjRod", "SovetRod", "RaionRod", "RAdmRod", "RAdmIm",
                             "OblastRod"})
        for (const QString& blank : {QString(), QStringLiteral("   ")})
            EXPECT_EQ(routine(name)(blank), std::optional<QString>(QString())) << name;
}

}  // namespace
