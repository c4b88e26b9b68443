#pragma once

#include <QString>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// The object tree and the parcel navigator keep each node's key in the item's user role:
// the item of a key, and a user's mouse click on it.
namespace TreeNodeClick {

// Null when no item holds the key.
QTreeWidgetItem* itemOf(const QTreeWidget& tree, const QString& key);
// Scrolls the item into view and clicks its middle with the button, the keys held;
// pending events then run. False when no item holds the key.
bool click(QTreeWidget& tree, const QString& key, Qt::KeyboardModifiers held = {},
           Qt::MouseButton button = Qt::LeftButton);

}  // namespace TreeNodeClick
