/*
 * Reads and writes the five land-right records (LM, LS, LE, SL, MO) that a parcel and a land use
 * share. Each setter copies a record's parts into the members by position, and each getter joins
 * the members back in that same order, passing date parts through normalizeDate. The has methods
 * report whether a record holds any text at all. DateTaking decides whether a date part whose
 * length is not ten is taken, and DecisionDate decides how LE rebuilds the decision date.
 */
#include "model/LandRightsRecords.h"

#include <algorithm>
#include <initializer_list>

using namespace In4Record;

namespace {

// True as soon as one member is non-empty; a member holding only blanks counts as filled, since
// nothing is trimmed before the test, and an empty list gives false.
bool anyFilled(std::initializer_list<const QString*> members)
{
    return std::any_of(members.begin(), members.end(), [](const QString* m) { return !m->isEmpty(); });
}

// The members take parts 0, 1, 2 and so on in the order listed, so a caller that passes a sliced
// list shifts every index by the slice's start.
void setTrimmedParts(const PartList& parts, std::initializer_list<QString*> members)
{
    int index = 0;
    for (QString* member : members) setTrimmed(parts, index++, *member);
}

// A date part under the class's rule; trimmed or stored unchanged as its record says.
enum class Storing { Unchanged, Trimmed };
void setDatePart(const PartList& parts, int index, QString& member, bool tenCharsOnly, Storing storing)
{
    const auto value = part(parts, index);
    // When part gives no value, or TenCharsOnly is set and the text is not ten characters long,
    // the member keeps what it held; "1.2.2020" (eight characters) leaves the earlier date in
    // place.
    if (!value || (tenCharsOnly && value->size() != 10)) return;
    // The length test sees the untrimmed text, so " 01.02.2020" (eleven characters) fails under
    // TenCharsOnly even though it would trim to ten.
    member = storing == Storing::Trimmed ? value->trimmed() : *value;
}

}  // namespace

bool LandRightsRecords::hasLM() const
{
    return anyFilled({&LM_PravObmKor1_KodServ, &LM_PravObmKor2_TerminD, &LM_PravObmKor3_PidstVst, &LM_PravObmKor4_DataReg,
                      &LM_PravObmKor5_regNomD, &LM_PravObmKor6_Ink, &LM_PravObmKor7_Stoim});
}

bool LandRightsRecords::hasLS() const
{
    return anyFilled({&LS_ObmPravVlas1_Kod, &LS_ObmPravVlas2_PidstVst, &LS_ObmPravVlas3_Termin, &LS_ObmPravVlas4_DataReg,
                      &LS_ObmPravVlas5_RegNomDoc, &LS_ObmPravVlas6_Ink});
}

bool LandRightsRecords::hasLE() const
{
    return anyFilled({&LE_Or1_PIB, &LE_Or2_Ink, &LE_Or3_OrganRih, &LE_Or4_DataDoc, &LE_Or5_NomDoc, &LE_Or6_DataReg,
                      &LE_Or7_RegNomD, &LE_Or8_EdIzmer, &LE_Or9_PlosIzm, &LE_Or10_OplDen, &LE_Or11_OplNatur,
                      &LE_Or12_OplOtrab, &LE_Or13_OplDR});
}

bool LandRightsRecords::hasSL() const
{
    return anyFilled({&SL_SubOr1_PIB, &SL_SubOr2_Ink, &SL_SubOr3_DataReg, &SL_SubOr4_RegNomD, &SL_SubOr5_EdIzmer,
                      &SL_SubOr6_PlosIzm, &SL_SubOr7_OplDen, &SL_SubOr8_OplNatur, &SL_SubOr9_OplOtrab,
                      &SL_SubOr10_OplDR});
}

void LandRightsRecords::setLM(const PartList& parts)
{
    // Only the servitude code goes through setTrimmed; the other six parts go through setText.
    setTrimmed(parts, 0, LM_PravObmKor1_KodServ);
    setText(parts, 1, LM_PravObmKor2_TerminD);
    setText(parts, 2, LM_PravObmKor3_PidstVst);
    setText(parts, 3, LM_PravObmKor4_DataReg);
    setText(parts, 4, LM_PravObmKor5_regNomD);
    setText(parts, 5, LM_PravObmKor6_Ink);
    setText(parts, 6, LM_PravObmKor7_Stoim);
}

QString LandRightsRecords::LM()
{
    // Only the registration date is normalized; every other member is joined as it is held.
    return joinParts({LM_PravObmKor1_KodServ, LM_PravObmKor2_TerminD, LM_PravObmKor3_PidstVst,
                      normalizeDate(LM_PravObmKor4_DataReg), LM_PravObmKor5_regNomD, LM_PravObmKor6_Ink,
                      LM_PravObmKor7_Stoim});
}

void LandRightsRecords::setLS(const PartList& parts, DateTaking dates)
{
    setTrimmed(parts, 0, LS_ObmPravVlas1_Kod);
    setText(parts, 1, LS_ObmPravVlas2_PidstVst);
    setText(parts, 2, LS_ObmPravVlas3_Termin);
    // LS keeps its registration date as read, without trimming, unlike LE and SL.
    setDatePart(parts, 3, LS_ObmPravVlas4_DataReg, dates == DateTaking::TenCharsOnly, Storing::Unchanged);
    setText(parts, 4, LS_ObmPravVlas5_RegNomDoc);
    setText(parts, 5, LS_ObmPravVlas6_Ink);
}

QString LandRightsRecords::LS(const QString& term)
{
    // The caller's term takes the third position, so the stored LS_ObmPravVlas3_Termin is never
    // written out here.
    return joinParts({LS_ObmPravVlas1_Kod, LS_ObmPravVlas2_PidstVst, term,
                      normalizeDate(LS_ObmPravVlas4_DataReg), LS_ObmPravVlas5_RegNomDoc, LS_ObmPravVlas6_Ink});
}

void LandRightsRecords::setLE(const PartList& parts, DateTaking dates)
{
    const bool tenCharsOnly = dates == DateTaking::TenCharsOnly;
    setTrimmedParts(parts, {&LE_Or1_PIB, &LE_Or2_Ink, &LE_Or3_OrganRih});
    setDatePart(parts, 3, LE_Or4_DataDoc, tenCharsOnly, Storing::Trimmed);
    setTrimmed(parts, 4, LE_Or5_NomDoc);
    setDatePart(parts, 5, LE_Or6_DataReg, tenCharsOnly, Storing::Trimmed);
    // After slicing, setTrimmedParts counts from zero again, so LE_Or7_RegNomD gets part 6 and
    // LE_Or13_OplDR gets part 12.
    const PartList rest = parts.mid(6);
    setTrimmedParts(rest, {&LE_Or7_RegNomD, &LE_Or8_EdIzmer, &LE_Or9_PlosIzm, &LE_Or10_OplDen, &LE_Or11_OplNatur,
                           &LE_Or12_OplOtrab, &LE_Or13_OplDR});
}

QString LandRightsRecords::LE(DecisionDate decisionDate)
{
    // With EightDigitsOnly the decision date goes through normalizeDateOfLength with length 8;
    // with Plain it is treated like every other date.
    const QString decided = decisionDate == DecisionDate::EightDigitsOnly ? normalizeDateOfLength(LE_Or4_DataDoc, 8)
                                                                           : normalizeDate(LE_Or4_DataDoc);
    return joinParts({LE_Or1_PIB, LE_Or2_Ink, LE_Or3_OrganRih,
                      decided, LE_Or5_NomDoc, normalizeDate(LE_Or6_DataReg), LE_Or7_RegNomD, LE_Or8_EdIzmer,
                      LE_Or9_PlosIzm, LE_Or10_OplDen, LE_Or11_OplNatur, LE_Or12_OplOtrab, LE_Or13_OplDR});
}

void LandRightsRecords::setSL(const PartList& parts, DateTaking dates)
{
    setTrimmedParts(parts, {&SL_SubOr1_PIB, &SL_SubOr2_Ink});
    setDatePart(parts, 2, SL_SubOr3_DataReg, dates == DateTaking::TenCharsOnly, Storing::Trimmed);
    // The same slicing as in setLE: SL_SubOr4_RegNomD gets part 3 and SL_SubOr10_OplDR gets part
    // 9.
    const PartList rest = parts.mid(3);
    setTrimmedParts(rest, {&SL_SubOr4_RegNomD, &SL_SubOr5_EdIzmer, &SL_SubOr6_PlosIzm, &SL_SubOr7_OplDen,
                           &SL_SubOr8_OplNatur, &SL_SubOr9_OplOtrab, &SL_SubOr10_OplDR});
}

QString LandRightsRecords::SL()
{
    return joinParts({SL_SubOr1_PIB, SL_SubOr2_Ink,
                      normalizeDate(SL_SubOr3_DataReg), SL_SubOr4_RegNomD, SL_SubOr5_EdIzmer, SL_SubOr6_PlosIzm,
                      SL_SubOr7_OplDen, SL_SubOr8_OplNatur, SL_SubOr9_OplOtrab, SL_SubOr10_OplDR});
}

void LandRightsRecords::setMO(const PartList& parts, DateTaking dates)
{
    setTrimmed(parts, 0, MO_Zastava1_InkBank);
    // As in LS, the mortgage date is stored untrimmed when it is taken.
    setDatePart(parts, 1, MO_Zastava2_DataReg, dates == DateTaking::TenCharsOnly, Storing::Unchanged);
    setText(parts, 2, MO_Zastava3_RegNom);
    setText(parts, 3, MO_Zastava4_SummaZast);
}

QString LandRightsRecords::MO()
{
    return joinParts({MO_Zastava1_InkBank, normalizeDate(MO_Zastava2_DataReg), MO_Zastava3_RegNom, MO_Zastava4_SummaZast});
}
