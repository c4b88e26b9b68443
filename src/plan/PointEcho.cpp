/*
 * Builds the two echo texts of a picked point from its full coordinates, each formatted by
 * VbNumber::GeneralNumberLocale, and its key p_Id.
 */
#include "plan/PointEcho.h"

#include "model/mPoint.h"
#include "platform/text/VbNumber.h"

namespace PointEcho {

QString ownLine(const mPoint& point)
{
    return QStringLiteral(" X=") + VbNumber::GeneralNumberLocale(point.X_Full()) + QStringLiteral(" : Y=") +
           VbNumber::GeneralNumberLocale(point.Y_Full()) + QStringLiteral(" id=") + point.p_Id;
}

QString afterPrompt(const mPoint& point)
{
    // Only the separators differ from ownLine, so the same point reads the same in both forms.
    return QStringLiteral(" X>") + VbNumber::GeneralNumberLocale(point.X_Full()) + QStringLiteral("<:Y>") +
           VbNumber::GeneralNumberLocale(point.Y_Full()) + QStringLiteral(" id>") + point.p_Id;
}

}  // namespace PointEcho
