/*
 * Small element operations over an XmlDoc: loading the template from the program folder, making an
 * element either detached or appended to a parent of the same document, removing element children,
 * and testing whether any text lies below a node.
 */
#include "platform/xml/XmlElementHelpers.h"

#include <QDir>

#include "platform/xml/XmlOps.h"

namespace XmlElementHelpers {

namespace {

bool belongsTo(XmlElem node, const XmlDoc& doc)
{
    // Both the exchange tree and the holder of detached elements sit in the same pugixml document,
    // so a parent of either passes this test.
    return node.root() == doc.raw();
}

}  // namespace

bool loadTemplate(XmlDoc& doc, const QString& programFolder, QString* error)
{
    return doc.loadFile(QDir(programFolder).filePath(QLatin1String(templateFileName)), error);
}

XmlElem cXMLelem(XmlDoc& doc, XmlElem parent, const QString& name, ParentRule rule)
{
    // Without a parent, Optional yields a detached element, while Required returns an empty handle
    // and creates nothing.
    if (!parent)
        return rule == ParentRule::Optional ? doc.createElement(name) : XmlElem();
    // All checks run before append_child, so a bad name or a foreign parent leaves no element
    // behind.
    if (parent.type() != pugi::node_element || !belongsTo(parent, doc)
        || !XmlOps::isValidName(name))
        return {};
    return parent.append_child(name.toUtf8().constData());
}

bool clearXMLchild(XmlElem node)
{
    if (!node.first_child())
        return false;
    while (XmlElem child = node.first_child()) {
        if (child.type() != pugi::node_element)
            return false;
        XmlOps::remove(child);
    }
    return true;
}

bool XmlNodeEmpty(XmlElem node)
{
    for (XmlElem child = node.first_child(); child; child = child.next_sibling()) {
        if (XmlOps::holdsText(child))
            return false;
    }
    return true;
}

void AddXmlElem(XmlDoc& doc, XmlElem parent, const QString& name)
{
    if (parent)
        cXMLelem(doc, parent, name);
}

}  // namespace XmlElementHelpers
