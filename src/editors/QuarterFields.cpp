/*
 * Moves the quarter editor's fields between the project and QuarterFieldValues. read copies the
 * project's text members, splits the KOATUU code, formats the area by the mask and the perimeter
 * by the locale, and takes the company and executor names from the document at index 1. write puts
 * back each field that differs from shown, or every field when shown is null. It parses the
 * numbers and sets the company and executor names in every document.
 */
#include "editors/QuarterFields.h"

#include "model/mProj.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace QuarterFields {

namespace {

void takeNumber(const QString& text, double& stored)
{
    // A text that does not parse as a number leaves the stored number unchanged.
    if (const auto number = clsTextUtil().TextToNumber(text)) stored = *number;
}

}  // namespace

QuarterFieldValues read(const mProj& project, const QString& areaMask, const QLocale& locale)
{
    QuarterFieldValues values{KoatuuCode::split(project.DS_KodKOATU),
                              project.SD_ZonaCadastr,
                              project.BC_KvartalCadastr,
                              project.SZ_EdIzmSQ,
                              project.CS_Systkoord1Kod,
                              project.CS_Systkoord2Param,
                              project.HS_SystVisot,
                              project.GL_PIBnachVikVlad,
                              project.ZM_PIBzemResurs,
                              VbNumber::FormatLocale(project.AB_SQkv, areaMask, locale),
                              VbNumber::GeneralNumberLocale(project.PB_Perimetr, locale),
                              std::nullopt,
                              std::nullopt};
    // With no document at index 1, both names stay nothing.
    if (const auto document = project.colDocuments.Item(1)) {
        values.companyName = document->TD_TipTechDok3_PidprVikon;
        values.executorName = document->TD_TipTechDok4_PIBVikonav;
    }
    return values;
}

void write(mProj& project, const QuarterFieldValues& values, const QuarterFieldValues* shown)
{
    // With no shown values, every field counts as changed and is written.
    const auto changed = [&]<class Field>(Field QuarterFieldValues::*field) { return !shown || values.*field != shown->*field; };
    // The split KOATUU parts are joined back into one code.
    if (changed(&QuarterFieldValues::koatuu)) project.DS_KodKOATU = KoatuuCode::join(values.koatuu);
    const struct {
        QString QuarterFieldValues::*value;
        QString mProj::*member;
    } texts[] = {{&QuarterFieldValues::zone, &mProj::SD_ZonaCadastr},
                 {&QuarterFieldValues::quarter, &mProj::BC_KvartalCadastr},
                 {&QuarterFieldValues::areaUnit, &mProj::SZ_EdIzmSQ},
                 {&QuarterFieldValues::coordinateCode, &mProj::CS_Systkoord1Kod},
                 {&QuarterFieldValues::coordinateParameter, &mProj::CS_Systkoord2Param},
                 {&QuarterFieldValues::heightSystem, &mProj::HS_SystVisot},
                 {&QuarterFieldValues::localAuthorityHead, &mProj::GL_PIBnachVikVlad},
                 {&QuarterFieldValues::landResourcesHead, &mProj::ZM_PIBzemResurs}};
    for (const auto& text : texts)
        if (changed(text.value)) project.*text.member = values.*text.value;
    // The area is shown formatted by the mask, so it is parsed back here. An unchanged text skips
    // parsing, and the stored value keeps its full precision.
    if (changed(&QuarterFieldValues::area)) takeNumber(values.area, project.AB_SQkv);
    if (changed(&QuarterFieldValues::perimeter)) takeNumber(values.perimeter, project.PB_Perimetr);
    // With no documents the names are written nowhere. A name that is nothing is written to each
    // document as an empty string.
    for (const auto& document : project.colDocuments) {
        if (changed(&QuarterFieldValues::companyName))
            document->TD_TipTechDok3_PidprVikon = values.companyName.value_or(QString());
        if (changed(&QuarterFieldValues::executorName))
            document->TD_TipTechDok4_PIBVikonav = values.executorName.value_or(QString());
    }
}

}  // namespace QuarterFields
