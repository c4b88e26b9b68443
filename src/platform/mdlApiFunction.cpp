/*
 * Makes a random GUID and formats it as 32 upper-case hex digits; empty if null.
 */
#include "platform/mdlApiFunction.h"

#include <QUuid>

namespace mdlApiFunction {

QString NewGuid()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull()) return {};
    return guid.toString(QUuid::Id128).toUpper();
}

}  // namespace mdlApiFunction
