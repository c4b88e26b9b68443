#include "formats/xml/clsXmlPostProcess.h"

qint32 clsXmlPostProcess::firstPass(const QString& /*fullPath*/)
{
    return 0;
}

qint32 clsXmlPostProcess::secondPass(const QString& /*fullPath*/)
{
    return 0;
}

void clsXmlPostProcess::runOn(const QString& fullPath)
{
    try {
        firstPass(fullPath);
    } catch (...) {
    }
    try {
        secondPass(fullPath);
    } catch (...) {
    }
}
