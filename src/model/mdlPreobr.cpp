#include "model/mdlPreobr.h"

#include "app/AppState.h"

namespace mdlPreobr {

QString GetRegionName(const QString& koatuu)
{
    return app().regionNames.value(koatuu.left(2));
}

QString GetRaionName(const QString& koatuu)
{
    return app().raionNames.value(koatuu.left(5));
}

QString GetPidstavaName(const QString& code)
{
    return app().pidstavaNames.value(code);
}

QString DocKindLetter(const QString& documentType)
{
    if (documentType == QLatin1String("01")) return QStringLiteral("З");
    for (const char* decision : {"02", "03", "04"})
        if (documentType == QLatin1String(decision)) return QStringLiteral("Д");
    return {};
}

}  // namespace mdlPreobr
