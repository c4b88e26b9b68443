#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

// The element operations the XML builders, the reader, the save and the checks share.
namespace XmlElementHelpers {

// Whether the factory may create an element without a parent (it is then returned
// detached) or must fail; adjacent parcels never build blocks outside a parent.
enum class ParentRule { Optional, Required };

// Name of the template file in the program folder.
inline constexpr const char* templateFileName = "TemplateGis6.xml";

// Loads the template of the program folder into the document, replacing its exchange
// tree. False when it cannot be read; the document then keeps what it held.
bool loadTemplate(XmlDoc& doc, const QString& programFolder, QString* error = nullptr);

// cXMLelem stands for the element factory whose first letter is the Cyrillic "с".
// Creates an element named name in doc; with a parent it becomes the parent's last
// child. No element on any failure (bad name, parent of another document, or no
// parent under ParentRule::Required), and nothing is left behind then.
XmlElem cXMLelem(XmlDoc& doc, XmlElem parent, const QString& name,
                 ParentRule rule = ParentRule::Optional);

// Removes the element children from the front of node; stops at the first child that
// is not an element. True only when every child was removed; false for no node or a
// node without children.
bool clearXMLchild(XmlElem node);

// True when node is not set, has no children, or no child holds any text below it.
bool XmlNodeEmpty(XmlElem node);

// Appends an empty element named name to parent; does nothing without a parent.
// Callers find the element again by a query.
void AddXmlElem(XmlDoc& doc, XmlElem parent, const QString& name);

}  // namespace XmlElementHelpers
