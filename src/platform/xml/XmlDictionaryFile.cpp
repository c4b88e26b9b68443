/*
 * Loads a file into an XmlDoc and collects the item elements in document order. The root is
 * checked first because a pugixml traverse visits only its descendants, and a tree walker then
 * adds every item below it. childPosition learns positions from the first item, and childText
 * reads any item by such a position.
 */
#include "platform/xml/XmlDictionaryFile.h"

#include <cstring>

#include "platform/xml/XmlOps.h"

namespace {

constexpr char kItem[] = "XmlDictionaryItem";

QStringView localName(const QString& qualified)
{
    // Drops the prefix up to the first colon, so "x:Code" compares as "Code".
    const qsizetype colon = qualified.indexOf(u':');
    return colon < 0 ? QStringView(qualified) : QStringView(qualified).mid(colon + 1);
}

class ItemCollector : public pugi::xml_tree_walker {
public:
    explicit ItemCollector(std::vector<XmlElem>& items) : m_items(items) {}
    bool for_each(pugi::xml_node& node) override
    {
        // Returning true keeps the walk going, so items nested in items are collected too.
        if (node.type() == pugi::node_element && std::strcmp(node.name(), kItem) == 0) m_items.push_back(node);
        return true;
    }

private:
    std::vector<XmlElem>& m_items;
};

}  // namespace

bool XmlDictionaryFile::load(const QString& path)
{
    // Cleared first, so a failed load holds no items.
    m_items.clear();
    if (!m_doc.loadFile(path)) return false;
    XmlElem root = m_doc.root();
    if (std::strcmp(root.name(), kItem) == 0) m_items.push_back(root);
    ItemCollector collector(m_items);
    root.traverse(collector);
    return true;
}

int XmlDictionaryFile::childPosition(QStringView name) const
{
    if (m_items.empty()) return 0;
    int found = 0;
    int position = 0;
    // Every child node counts toward the position, text and comments included, the same way
    // childText counts.
    for (XmlElem child = m_items.front().first_child(); child; child = child.next_sibling(), ++position)
        if (localName(QString::fromUtf8(child.name())) == name) found = position;
    return found;
}

QString XmlDictionaryFile::childText(XmlElem item, int position)
{
    XmlElem child = item.first_child();
    // An item with fewer children stops the loop early and gives the empty text.
    for (int at = 0; child && at < position; ++at) child = child.next_sibling();
    return child ? XmlOps::text(child).trimmed() : QString();
}
