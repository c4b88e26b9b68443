#pragma once

#include <array>
#include <string_view>

// The records of an IN4 file, section by section in the order they are written, with the
// line that stands for each one when its value is empty. Lookups are meant to run at
// compile time (see record()), so the writer pays nothing for them.
namespace In4EmptyForms {

enum class Section { BL, SR, CL, NB };
// A quoted record carries its value between double quotes; a number record bare.
enum class Form { Quoted, Number };

struct Record {
    Section section;
    std::string_view code;
    Form form;
    // The whole line written for an empty value; empty for the records that are always
    // written with a value of their own (CI, LC).
    std::string_view emptyLine;
};

inline constexpr std::array<Record, 52> table{{
    {Section::BL, "DS", Form::Quoted, R"(DS="-",)"},
    {Section::BL, "SD", Form::Quoted, R"(SD="-",)"},
    {Section::BL, "BC", Form::Quoted, R"(BC="-",)"},
    {Section::BL, "SZ", Form::Quoted, R"(SZ="-",)"},
    {Section::BL, "CS", Form::Quoted, R"(CS="-,-",)"},
    {Section::BL, "HS", Form::Quoted, R"(HS="-",)"},
    {Section::BL, "GL", Form::Quoted, R"(GL="-",)"},
    {Section::BL, "ZM", Form::Quoted, R"(ZM="-",)"},
    {Section::BL, "AB", Form::Number, "AB=0.0000,"},
    {Section::BL, "PB", Form::Number, "PB=0.00,"},
    {Section::BL, "MB", Form::Number, "MB=0.00,"},

    {Section::SR, "SC", Form::Quoted, R"(SC="-",)"},
    {Section::SR, "AD", Form::Quoted, R"(AD="-,-,-,-",)"},
    {Section::SR, "NM", Form::Quoted, R"(NM="-",)"},
    {Section::SR, "TX", Form::Quoted, R"(TX="-",)"},
    {Section::SR, "PF", Form::Quoted, R"(PF="-",)"},
    {Section::SR, "VP", Form::Quoted, R"(VP="-",)"},
    {Section::SR, "AU", Form::Quoted, R"(AU="-,-,-,-,-,-,-,-,-",)"},
    {Section::SR, "KZ", Form::Quoted, R"(KZ="-",)"},
    {Section::SR, "FL", Form::Quoted, R"(FL="-",)"},
    {Section::SR, "CM", Form::Quoted, R"(CM="-",)"},
    {Section::SR, "TM", Form::Quoted, R"(TM="-,-,-,-",)"},
    {Section::SR, "EV", Form::Quoted, R"(EV="-,-,-,-,-,-,-",)"},
    {Section::SR, "KF", Form::Quoted, R"(KF="-",)"},
    {Section::SR, "KU", Form::Quoted, R"(KU="-",)"},
    {Section::SR, "PV", Form::Quoted, R"(PV="-,-",)"},
    {Section::SR, "PZ", Form::Quoted, R"(PZ="-,-,-,-",)"},
    {Section::SR, "CV", Form::Quoted, R"(CV="-",)"},
    {Section::SR, "TD", Form::Quoted, R"(TD="-,-,-,-",)"},
    {Section::SR, "PP", Form::Quoted, R"(PP="-,-,-",)"},
    {Section::SR, "GA", Form::Quoted, R"(GA="-,-,-,-,-",)"},
    {Section::SR, "LM", Form::Quoted, R"(LM="-,-,-,-,-,-,-",)"},
    {Section::SR, "LS", Form::Quoted, R"(LS="-,-,-,-,-,-",)"},
    {Section::SR, "LE", Form::Quoted, R"(LE="-,-,-,-,-,-,-,-,-,-,-,-,-",)"},
    {Section::SR, "SL", Form::Quoted, R"(SL="-,-,-,-,-,-,-,-,-,-",)"},
    {Section::SR, "MO", Form::Quoted, R"(MO="-,-,-,-",)"},
    {Section::SR, "MP", Form::Quoted, R"(MP="-",)"},
    {Section::SR, "AS", Form::Number, "AS=0.0000,"},
    {Section::SR, "PS", Form::Number, "PS=0.00,"},
    {Section::SR, "MS", Form::Number, "MS=0.00,"},

    {Section::CL, "CI", Form::Number, ""},
    {Section::CL, "LC", Form::Quoted, ""},
    {Section::CL, "CN", Form::Quoted, R"(CN="-",)"},
    {Section::CL, "LM", Form::Quoted, R"(LM="-,-,-,-,-,-,-",)"},
    {Section::CL, "LS", Form::Quoted, R"(LS="-,-,-,-,-,-",)"},
    {Section::CL, "LE", Form::Quoted, R"(LE="-,-,-,-,-,-,-,-,-,-,-,-,-",)"},
    {Section::CL, "SL", Form::Quoted, R"(SL="-,-,-,-,-,-,-,-,-,-",)"},
    {Section::CL, "MO", Form::Quoted, R"(MO="-,-,-,-",)"},
    {Section::CL, "AL", Form::Number, "AL=0.0000,"},
    {Section::CL, "PL", Form::Number, "PL=0.00,"},
    {Section::CL, "ML", Form::Number, "ML=0.00,"},

    {Section::NB, "NM", Form::Quoted, R"(NM="-",)"},
}};

// The record of a section by its code. Used in constant expressions, an unknown code
// does not compile.
consteval const Record& record(Section section, std::string_view code)
{
    for (const Record& entry : table)
        if (entry.section == section && entry.code == code) return entry;
    throw "no such IN4 record";
}

}  // namespace In4EmptyForms
