/*
 * Looks each code up in a name table of the app state, a KOATUU code by its leading region or
 * district characters.
 */
#include "editors/mdlPreobr.h"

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

}  // namespace mdlPreobr
