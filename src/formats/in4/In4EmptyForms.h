#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The records of an IN4 file, section by section in the order they are written, with the
// line that stands for each one when its value is empty. Lookups are meant to run at
// compile time (see record()), so the writer pays nothing for them.
namespace In4EmptyForms {

enum class Section { BL, SR, CL, NB };
// A quoted record carries its value between double quotes; a number record bare.
enum class Form { Quoted, Number };
// The object whose values a record carries: a parcel record carries those of the parcel,
// its owner and its document.
enum class Holder { Quarter, Parcel, Owner, Document, LandUse, Neighbour };
inline constexpr std::size_t kHolders = 6;

struct Record {
    Section section;
    std::string_view code;
    Form form;
    // The whole line written for an empty value; empty for the records that are always
    // written with a value of their own (CI, LC).
    std::string_view emptyLine;
    Holder holder;

    // The parts of the record: one "-" each in its empty form; one for CI and LC.
    constexpr int partCount() const
    {
        int dashes = 0;
        for (char c : emptyLine) dashes += c == '-' ? 1 : 0;
        return dashes > 0 ? dashes : 1;
    }
};

inline constexpr std::array<Record, 52> table{{
    {Section::BL, "DS", Form::Quoted, R"(DS="-",)", Holder::Quarter},
    {Section::BL, "SD", Form::Quoted, R"(SD="-",)", Holder::Quarter},
    {Section::BL, "BC", Form::Quoted, R"(BC="-",)", Holder::Quarter},
    {Section::BL, "SZ", Form::Quoted, R"(SZ="-",)", Holder::Quarter},
    {Section::BL, "CS", Form::Quoted, R"(CS="-,-",)", Holder::Quarter},
    {Section::BL, "HS", Form::Quoted, R"(HS="-",)", Holder::Quarter},
    {Section::BL, "GL", Form::Quoted, R"(GL="-",)", Holder::Quarter},
    {Section::BL, "ZM", Form::Quoted, R"(ZM="-",)", Holder::Quarter},
    {Section::BL, "AB", Form::Number, "AB=0.0000,", Holder::Quarter},
    {Section::BL, "PB", Form::Number, "PB=0.00,", Holder::Quarter},
    {Section::BL, "MB", Form::Number, "MB=0.00,", Holder::Quarter},

    {Section::SR, "SC", Form::Quoted, R"(SC="-",)", Holder::Parcel},
    {Section::SR, "AD", Form::Quoted, R"(AD="-,-,-,-",)", Holder::Parcel},
    {Section::SR, "NM", Form::Quoted, R"(NM="-",)", Holder::Owner},
    {Section::SR, "TX", Form::Quoted, R"(TX="-",)", Holder::Parcel},
    {Section::SR, "PF", Form::Quoted, R"(PF="-",)", Holder::Parcel},
    {Section::SR, "VP", Form::Quoted, R"(VP="-",)", Holder::Owner},
    {Section::SR, "AU", Form::Quoted, R"(AU="-,-,-,-,-,-,-,-,-",)", Holder::Owner},
    {Section::SR, "KZ", Form::Quoted, R"(KZ="-",)", Holder::Owner},
    {Section::SR, "FL", Form::Quoted, R"(FL="-",)", Holder::Document},
    {Section::SR, "CM", Form::Quoted, R"(CM="-",)", Holder::Parcel},
    {Section::SR, "TM", Form::Quoted, R"(TM="-,-,-,-",)", Holder::Parcel},
    {Section::SR, "EV", Form::Quoted, R"(EV="-,-,-,-,-,-,-",)", Holder::Owner},
    {Section::SR, "KF", Form::Quoted, R"(KF="-",)", Holder::Owner},
    {Section::SR, "KU", Form::Quoted, R"(KU="-",)", Holder::Owner},
    {Section::SR, "PV", Form::Quoted, R"(PV="-,-",)", Holder::Parcel},
    {Section::SR, "PZ", Form::Quoted, R"(PZ="-,-,-,-",)", Holder::Owner},
    {Section::SR, "CV", Form::Quoted, R"(CV="-",)", Holder::Parcel},
    {Section::SR, "TD", Form::Quoted, R"(TD="-,-,-,-",)", Holder::Document},
    {Section::SR, "PP", Form::Quoted, R"(PP="-,-,-",)", Holder::Owner},
    {Section::SR, "GA", Form::Quoted, R"(GA="-,-,-,-,-",)", Holder::Document},
    {Section::SR, "LM", Form::Quoted, R"(LM="-,-,-,-,-,-,-",)", Holder::Parcel},
    {Section::SR, "LS", Form::Quoted, R"(LS="-,-,-,-,-,-",)", Holder::Parcel},
    {Section::SR, "LE", Form::Quoted, R"(LE="-,-,-,-,-,-,-,-,-,-,-,-,-",)", Holder::Parcel},
    {Section::SR, "SL", Form::Quoted, R"(SL="-,-,-,-,-,-,-,-,-,-",)", Holder::Parcel},
    {Section::SR, "MO", Form::Quoted, R"(MO="-,-,-,-",)", Holder::Parcel},
    {Section::SR, "MP", Form::Quoted, R"(MP="-",)", Holder::Parcel},
    {Section::SR, "AS", Form::Number, "AS=0.0000,", Holder::Parcel},
    {Section::SR, "PS", Form::Number, "PS=0.00,", Holder::Parcel},
    {Section::SR, "MS", Form::Number, "MS=0.00,", Holder::Parcel},

    {Section::CL, "CI", Form::Number, "", Holder::LandUse},
    {Section::CL, "LC", Form::Quoted, "", Holder::LandUse},
    {Section::CL, "CN", Form::Quoted, R"(CN="-",)", Holder::LandUse},
    {Section::CL, "LM", Form::Quoted, R"(LM="-,-,-,-,-,-,-",)", Holder::LandUse},
    {Section::CL, "LS", Form::Quoted, R"(LS="-,-,-,-,-,-",)", Holder::LandUse},
    {Section::CL, "LE", Form::Quoted, R"(LE="-,-,-,-,-,-,-,-,-,-,-,-,-",)", Holder::LandUse},
    {Section::CL, "SL", Form::Quoted, R"(SL="-,-,-,-,-,-,-,-,-,-",)", Holder::LandUse},
    {Section::CL, "MO", Form::Quoted, R"(MO="-,-,-,-",)", Holder::LandUse},
    {Section::CL, "AL", Form::Number, "AL=0.0000,", Holder::LandUse},
    {Section::CL, "PL", Form::Number, "PL=0.00,", Holder::LandUse},
    {Section::CL, "ML", Form::Number, "ML=0.00,", Holder::LandUse},

    {Section::NB, "NM", Form::Quoted, R"(NM="-",)", Holder::Neighbour},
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
