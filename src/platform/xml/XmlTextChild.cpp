#include "platform/xml/XmlTextChild.h"

#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace XmlTextChild {

XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text)
{
    if (!parent) return {};
    XmlElem child = XmlElementHelpers::cXMLelem(doc, parent, QLatin1String(name));
    if (child && !text.isEmpty()) XmlOps::setText(child, text);
    return child;
}

}  // namespace XmlTextChild
