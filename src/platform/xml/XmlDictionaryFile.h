#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "platform/xml/XmlDoc.h"

// An XML code dictionary: every element named XmlDictionaryItem, wherever it stands, is
// one item, in document order; its children hold the code and the description. Which
// child is which is learnt from the first item alone, so every item is read by the
// positions of the first one's children.
class XmlDictionaryFile {
public:
    // False when the file is missing or not well-formed; it then holds no items.
    bool load(const QString& path);

    const std::vector<XmlElem>& items() const { return m_items; }

    // The position, among the first item's child nodes, of the last child whose local
    // name equals the name exactly; 0, the first child, when no child bears it.
    int childPosition(QStringView localName) const;

    // The text of an item's child node at a position, without outer blanks; the empty
    // text when the item has no child there.
    static QString childText(XmlElem item, int position);

private:
    XmlDoc m_doc;
    std::vector<XmlElem> m_items;
};
