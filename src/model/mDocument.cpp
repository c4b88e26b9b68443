#include "model/mDocument.h"

#include <array>

#include "model/In4RecordParts.h"
#include "model/ModelError.h"

using namespace In4Record;

namespace {

constexpr std::array<QString mDocument::*, 10> kFreeValues = {
    &mDocument::V1, &mDocument::V2, &mDocument::V3, &mDocument::V4, &mDocument::V5,
    &mDocument::V6, &mDocument::V7, &mDocument::V8, &mDocument::V9, &mDocument::V10};

QString mDocument::* freeValueMember(int number)
{
    if (number < 1 || number > static_cast<int>(kFreeValues.size()))
        throw ModelError::invalidValue(QString::number(number), QStringLiteral("номер значения V от 1 до 10"));
    return kFreeValues[static_cast<std::size_t>(number - 1)];
}

const QString kDash = QStringLiteral("-");

}  // namespace

QString& mDocument::freeValue(int number)
{
    return this->*freeValueMember(number);
}

const QString& mDocument::freeValue(int number) const
{
    return this->*freeValueMember(number);
}

void mDocument::setGA_L(const PartList& parts)
{
    setTrimmed(parts, 0, GA_DocumNaPravo1_Vid);
    In4RecordParts::setUnlessDash(parts, 1, GA_DocumNaPravo2_SerNomBl);
    In4RecordParts::setUnlessDash(parts, 2, GA_DocumNaPravo3_NomBookReg);
    In4RecordParts::setUnlessDash(parts, 3, GA_DocumNaPravo4_RegNom);
    // A dash in the date separates day, month and year; the date rule puts dots there.
    In4RecordParts::setWithout(parts, 4, kDash, GA_DocumNaPravo5_DataReg);
}

QString mDocument::GA_L()
{
    return joinParts({GA_DocumNaPravo1_Vid, GA_DocumNaPravo2_SerNomBl, GA_DocumNaPravo3_NomBookReg,
                      GA_DocumNaPravo4_RegNom, normalizeDate(GA_DocumNaPravo5_DataReg)});
}

void mDocument::setTD_L(const PartList& parts)
{
    setTrimmed(parts, 0, TD_TipTechDok1_Tip);
    setText(parts, 1, TD_TipTechDok2_Data);
    setText(parts, 2, TD_TipTechDok3_PidprVikon);
    setText(parts, 3, TD_TipTechDok4_PIBVikonav);
}

QString mDocument::TD_L()
{
    return joinParts({TD_TipTechDok1_Tip, normalizeDate(TD_TipTechDok2_Data), TD_TipTechDok3_PidprVikon,
                      TD_TipTechDok4_PIBVikonav});
}

void mDocument::setPZ_L(const PartList& parts)
{
    In4RecordParts::setBasis(parts, PZ_PidstNad1_Kod, PZ_PidstNad2_Data, PZ_PidstNad3_NomRih, PZ_PidstNad4_NomBl);
}

QString mDocument::PZ_L() const
{
    return In4RecordParts::basisText(PZ_PidstNad1_Kod, PZ_PidstNad2_Data, PZ_PidstNad3_NomRih, PZ_PidstNad4_NomBl);
}

void mDocument::setFL_L(const PartList& parts)
{
    setTrimmed(parts, 0, FL_RegNomTechDoc);
}

QString mDocument::FL_L() const
{
    return textRecord(FL_RegNomTechDoc);
}
