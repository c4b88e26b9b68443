#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tree/TreeNode.h"

// The nodes of the object tree, held apart from any widget so that the arrangements are
// built and checked headless; the tree widget is filled from it in one pass. A node is
// found by its key in constant time; keys are unique.
class TreeNodes {
public:
    using const_iterator = std::vector<TreeNode>::const_iterator;

    void Clear();
    // Appends a node as the last child of the node keyed relativeKey (a top-level node
    // when relativeKey is empty). False, and nothing added, when the key is already held
    // or the relative is not there.
    bool Add(const QString& relativeKey, const QString& key, const QString& text, const QString& image);

    int Count() const { return static_cast<int>(m_nodes.size()); }
    bool Exists(const QString& key) const { return m_index.contains(key); }
    // The node with the key, or null.
    const TreeNode* find(const QString& key) const;
    // The node at an index in the order of adding.
    const TreeNode& at(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    int indexOf(const QString& key) const { return m_index.value(key, -1); }

    // Keys of the neighbours; empty when there is none.
    QString parentKey(const QString& key) const;
    QString nextSibling(const QString& key) const;
    QString previousSibling(const QString& key) const;
    // Keys of the top-level nodes, or of a node's children, in order.
    std::vector<QString> childKeys(const QString& key) const;

    void setExpanded(const QString& key, bool expanded);
    void setImage(const QString& key, const QString& image);
    // False when there is no such node.
    bool setText(const QString& key, const QString& text);
    // False when there is no such node.
    bool setColours(const QString& key, quint32 back, quint32 fore);

    // One line per node, depth first in sibling order: "key|text|image|parent key".
    QString dump() const;

    const_iterator begin() const { return m_nodes.cbegin(); }
    const_iterator end() const { return m_nodes.cend(); }

private:
    QString keyOf(int index) const { return index < 0 ? QString() : m_nodes[static_cast<std::size_t>(index)].key; }
    TreeNode* node(const QString& key);
    void dumpFrom(int index, QString& out) const;

    std::vector<TreeNode> m_nodes;
    QHash<QString, int> m_index;
    int m_firstTop = -1;
    int m_lastTop = -1;
};
