/*
 * Finds a tree item by the key in the user role of column 0, then clicks the centre of that item
 * on the viewport, the way a user's click arrives.
 */
#include "support/TreeNodeClick.h"

#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace TreeNodeClick {

QTreeWidgetItem* itemOf(const QTreeWidget& tree, const QString& key)
{
    // The first item in iterator order that holds the key is returned; the cast only serves the
    // iterator's non-const constructor.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

bool click(QTreeWidget& tree, const QString& key, Qt::KeyboardModifiers held, Qt::MouseButton button)
{
    QTreeWidgetItem* item = itemOf(tree, key);
    if (!item) return false;
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), button, held, tree.visualItemRect(item).center());
    QCoreApplication::processEvents();
    return true;
}

}  // namespace TreeNodeClick
