/*
 * Filters drag events on the object tree's viewport. Every drag is refused unless the tree mode is
 * 0 and Linking recognises the data. While an accepted drag moves, the controller's selection
 * follows the node under the pointer. On a drop, the node's key and its parent's key go to
 * Linking::Drop.
 */
#include "tree/gui/TreeDropTarget.h"

#include <QDropEvent>
#include <QTreeWidget>

#include "app/AppState.h"
#include "tree/Linking.h"
#include "tree/mTreManipulate.h"

TreeDropTarget::TreeDropTarget(QTreeWidget& tree)
    : QObject(&tree)
    , m_tree(tree)
{
    // Acceptance is set once at construction, but the filter checks the mode again on every event,
    // so a later change of mode still refuses drags.
    tree.setAcceptDrops(app().treeMode == 0);
    tree.viewport()->installEventFilter(this);
}

QString TreeDropTarget::keyOf(const QTreeWidgetItem* item)
{
    // The tree keeps each node's key in the item's user data.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

bool TreeDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);

    auto* drag = static_cast<QDropEvent*>(event);
    if (app().treeMode != 0 || !Linking::isOwnDrag(drag->mimeData())) {
        drag->ignore();
        return true;
    }
    QTreeWidgetItem* item = m_tree.itemAt(drag->position().toPoint());
    if (type == QEvent::Drop) {
        const QString key = keyOf(item);
        // A drop on empty space passes empty keys to Linking::Drop; only a drop on a node selects
        // it.
        Linking::Drop(key, keyOf(item ? item->parent() : nullptr), drag->mimeData());
        if (!key.isEmpty()) treMan().setSelectedItem(key);
    } else if (type == QEvent::DragMove && item) {
        treMan().setSelectedItem(keyOf(item));
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    return true;
}
