#include "editors/QuarterFields.h"

#include "model/mProj.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace QuarterFields {

namespace {

void takeNumber(const QString& text, double& stored)
{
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
    if (const auto document = project.colDocuments.Item(1)) {
        values.companyName = document->TD_TipTechDok3_PidprVikon;
        values.executorName = document->TD_TipTechDok4_PIBVikonav;
    }
    return values;
}

void write(mProj& project, const QuarterFieldValues& values)
{
    project.DS_KodKOATU = KoatuuCode::join(values.koatuu);
    project.SD_ZonaCadastr = values.zone;
    project.BC_KvartalCadastr = values.quarter;
    project.SZ_EdIzmSQ = values.areaUnit;
    project.CS_Systkoord1Kod = values.coordinateCode;
    project.CS_Systkoord2Param = values.coordinateParameter;
    project.HS_SystVisot = values.heightSystem;
    project.GL_PIBnachVikVlad = values.localAuthorityHead;
    project.ZM_PIBzemResurs = values.landResourcesHead;
    takeNumber(values.area, project.AB_SQkv);
    takeNumber(values.perimeter, project.PB_Perimetr);
    for (const auto& document : project.colDocuments) {
        document->TD_TipTechDok3_PidprVikon = values.companyName.value_or(QString());
        document->TD_TipTechDok4_PIBVikonav = values.executorName.value_or(QString());
    }
}

}  // namespace QuarterFields
