#include "formats/xml/XmlReadContext.h"

#include "model/mPolygon.h"
#include "platform/text/VbNumber.h"
#include "model/mProj.h"

XmlReadContext::XmlReadContext(std::shared_ptr<mProj> project, QString fileName,
                               KeyedList<XmlElem>& polylines)
    : colPolylines(polylines)
    , m_project(std::move(project))
    , m_fileName(std::move(fileName))
{
}

XmlDoc& XmlReadContext::doc() const
{
    return m_project->mDOMDocument;
}

XmlElem XmlReadContext::root() const
{
    return doc().root();
}

XmlElem XmlReadContext::parcelInfo() const
{
    return polygon ? polygon->ParcelInfo : XmlElem();
}

std::shared_ptr<mPoint> XmlReadContext::pointByUidp(const QString& uidp) const
{
    return m_project->colPoints.Item_ID(uidp);
}

void XmlReadContext::report(const QString& message)
{
    if (!m_messages.contains(message)) m_messages.append(message);
}

double XmlReadContext::number(const QString& text)
{
    QString decimal = text;
    return VbNumber::Val(decimal.replace(QLatin1Char(','), QLatin1Char('.')));
}
