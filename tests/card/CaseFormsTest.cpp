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

Routine routine(const std::string& name)
{
    if (name == "FirstWord") return [](const QString& text) { return std::optional<QString>(mdlRegCard::FirstWord(text)); };
    if (name == "SecondWord") return mdlRegCard::SecondWord;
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
    const CaseFormCase cases[] = {
        {"SovetRod", "Іванівська сільська", "Іванівської сільської"},
        {"SovetRod", "Іванівська сільська рада", "Іванівської сільської"},
        {"SovetRod", "Велика-Олександрівська селищна", "Великої-Олександрівської селищної"},
        {"SovetRod", " Іванівська сільська", " Іванівської"},
        {"SovetRod", "Іванівська", std::nullopt},
        {"SovetRod", "Іванівська-А-Б сільська", " сільської"},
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
        {"AdjRod", "Велика-Нова-Іванівська", ""},
        {"AdjRod", "Велика-", std::nullopt},
        {"AdjRod", "Ново- ", std::nullopt},
        {"FirstWord", "Іванівська сільська", "Іванівська"},
        {"FirstWord", " Іванівська сільська", ""},
        {"SecondWord", "Іванівська сільська рада", "сільська"},
        {"SecondWord", "Іванівська  сільська", ""},
        {"SecondWord", "Іванівська", std::nullopt},
    };
    for (const CaseFormCase& c : cases) {
        const std::optional<QString> expected =
            c.expected ? std::optional<QString>(QString::fromUtf8(*c.expected)) : std::nullopt;
        EXPECT_EQ(routine(c.routine)(QString::fromUtf8(c.name)), expected) << c.routine << "(" << c.name << ")";
    }
}

TEST(CaseForms, ABlankNameGivesTheEmptyTextFromEveryRoutine)
{
    for (const char* name : {"FirstWord", "SecondWord", "RodOi", "AdjRod", "SovetRod", "RaionRod", "RAdmRod", "RAdmIm",
                             "OblastRod"})
        for (const QString& blank : {QString(), QStringLiteral("   ")})
            EXPECT_EQ(routine(name)(blank), std::optional<QString>(QString())) << name;
}

}  // namespace
