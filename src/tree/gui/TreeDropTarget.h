#pragma once

#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;

// Takes the navigators' drags on the main object tree while it shows the arrangement by
// documents: the node under the pointer follows the drag, and a drop links the dragged
// parcel or owner to that node's document. Drags from other programs are refused. Lives
// as a child of the tree.
class TreeDropTarget : public QObject {
    Q_OBJECT
public:
    explicit TreeDropTarget(QTreeWidget& tree);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString keyOf(const QTreeWidgetItem* item);

    QTreeWidget& m_tree;
};
