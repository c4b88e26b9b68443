/*
 * Keeps the nodes in a vector in the order they were added, with a hash from key to index and each
 * node's links stored as indices. Lookups therefore take constant time, and indices never change
 * until Clear, the only way nodes leave. Top-level nodes form a sibling chain that starts at
 * m_firstTop and ends at m_lastTop.
 */
#include "tree/TreeNodes.h"

void TreeNodes::Clear()
{
    m_nodes.clear();
    m_index.clear();
    m_firstTop = -1;
    m_lastTop = -1;
}

bool TreeNodes::Add(const QString& relativeKey, const QString& key, const QString& text, const QString& image)
{
    const int parent = relativeKey.isEmpty() ? -1 : indexOf(relativeKey);
    if ((!relativeKey.isEmpty() && parent < 0) || m_index.contains(key)) return false;

    const int added = Count();
    TreeNode node;
    node.key = key;
    node.text = text;
    node.image = image;
    node.parent = parent;
    // last is the tail of the chain the node joins: m_lastTop or the parent's lastChild. Example:
    // under a parent whose one child sits at index 1, the new node becomes 1's next and the
    // parent's lastChild, and childCount becomes 2.
    int& last = parent < 0 ? m_lastTop : m_nodes[static_cast<std::size_t>(parent)].lastChild;
    node.previous = last;
    if (last >= 0)
        m_nodes[static_cast<std::size_t>(last)].next = added;
    else if (parent < 0)
        m_firstTop = added;
    else
        m_nodes[static_cast<std::size_t>(parent)].firstChild = added;
    last = added;
    if (parent >= 0) ++m_nodes[static_cast<std::size_t>(parent)].childCount;

    // The push comes after the links are written, because growing the vector could move the
    // element that last refers to.
    m_nodes.push_back(std::move(node));
    m_index.insert(key, added);
    return true;
}

const TreeNode* TreeNodes::find(const QString& key) const
{
    const int index = indexOf(key);
    // The pointer points into the vector and holds only until the next Add.
    return index < 0 ? nullptr : &m_nodes[static_cast<std::size_t>(index)];
}

TreeNode* TreeNodes::node(const QString& key)
{
    const int index = indexOf(key);
    return index < 0 ? nullptr : &m_nodes[static_cast<std::size_t>(index)];
}

QString TreeNodes::parentKey(const QString& key) const
{
    const TreeNode* found = find(key);
    return found ? keyOf(found->parent) : QString();
}

QString TreeNodes::nextSibling(const QString& key) const
{
    const TreeNode* found = find(key);
    return found ? keyOf(found->next) : QString();
}

QString TreeNodes::previousSibling(const QString& key) const
{
    const TreeNode* found = find(key);
    return found ? keyOf(found->previous) : QString();
}

std::vector<QString> TreeNodes::childKeys(const QString& key) const
{
    std::vector<QString> keys;
    int child = m_firstTop;
    // An empty key lists the top-level nodes; an unknown key gives an empty list.
    if (!key.isEmpty()) {
        const TreeNode* found = find(key);
        child = found ? found->firstChild : -1;
    }
    for (; child >= 0; child = m_nodes[static_cast<std::size_t>(child)].next) keys.push_back(keyOf(child));
    return keys;
}

void TreeNodes::setExpanded(const QString& key, bool expanded)
{
    if (TreeNode* found = node(key)) found->expanded = expanded;
}

void TreeNodes::setImage(const QString& key, const QString& image)
{
    if (TreeNode* found = node(key)) found->image = image;
}

bool TreeNodes::setText(const QString& key, const QString& text)
{
    TreeNode* found = node(key);
    if (!found) return false;
    found->text = text;
    return true;
}

bool TreeNodes::setColours(const QString& key, quint32 back, quint32 fore)
{
    TreeNode* found = node(key);
    if (!found) return false;
    found->backColor = back;
    found->foreColor = fore;
    return true;
}

QString TreeNodes::dump() const
{
    QString out;
    for (int top = m_firstTop; top >= 0; top = m_nodes[static_cast<std::size_t>(top)].next) dumpFrom(top, out);
    return out;
}

void TreeNodes::dumpFrom(int index, QString& out) const
{
    const TreeNode& node = m_nodes[static_cast<std::size_t>(index)];
    // A top-level node has an empty parent key, so its line ends in "|". The recursion goes as
    // deep as the tree.
    out += node.key + '|' + node.text + '|' + node.image + '|' + keyOf(node.parent) + '\n';
    for (int child = node.firstChild; child >= 0; child = m_nodes[static_cast<std::size_t>(child)].next)
        dumpFrom(child, out);
}
