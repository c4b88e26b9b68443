#include "model/mdlPreobr.h"

#include "model/ModelContext.h"

namespace mdlPreobr {

QString GetRegionName(const ModelContext& context, const QString& koatuu)
{
    return context.regionNames.value(koatuu.left(2));
}

QString GetRaionName(const ModelContext& context, const QString& koatuu)
{
    return context.raionNames.value(koatuu.left(5));
}

QString GetPidstavaName(const ModelContext& context, const QString& code)
{
    return context.pidstavaNames.value(code);
}

QString DocKindLetter(const QString& documentType)
{
    if (documentType == QLatin1String("01")) return QStringLiteral("З");
    for (const char* decision : {"02", "03", "04"})
        if (documentType == QLatin1String(decision)) return QStringLiteral("Д");
    return {};
}

}  // namespace mdlPreobr
