#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QMimeData;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The parcel navigator: the current project's parcels with their land uses in a tree of
// its own, the toolbar of the selected node's kind (root, parcel, land use), a group
// selection taken with Shift and Ctrl for deleting parcels together, renumbering a parcel
// by editing its label, and dragging a parcel onto a document of the object tree. It
// holds no model data: every node carries its object's key.
class frmPolygons : public QWidget {
    Q_OBJECT
public:
    // Shift masks of the key and mouse events.
    static constexpr qint16 kShift = 1;
    static constexpr qint16 kCtrl = 2;

    explicit frmPolygons(QWidget* parent = nullptr);
    ~frmPolygons() override;

    // Rebuilds the tree from the current project; the group selection is dropped.
    void treRefresh();

    // The operations of the toolbars; each works on the selected node.
    void AddPol();
    // Deletes the parcels of the group selection, or else the selected parcel, with their
    // land uses (after a question when there are any).
    void DelPol();
    void AddUg();
    void DelUg();
    void Change_TipUg();
    // Links the selected parcel to the document selected in the object tree.
    void MoveToDoc();
    // Coordinate catalogues (ParcelCatalogue): every file of a folder or one file as new
    // parcels and land uses, every parcel into a folder; the selected parcel's or land use's
    // contour from or to a file; a land use of the selected parcel from a file.
    void LoadCollZvk();
    void LoadSingleZvk();
    void WriteCollZvk();
    void ReloadMetrPol();
    void WriteMetrPol();
    void ReloadMetrUg();
    void WriteMetrUg();
    void LoadUg();
    // Runs the button of that key on that toolbar, then redraws or zooms the plan as the
    // button asks.
    void buttonClick(const QString& toolbar, const QString& key);

    // The tree's events; public so that a click sequence can be replayed headless. The keys
    // held at a mouse press decide what its click does.
    void KeyDown(qint16 shift);
    void KeyUp(qint16 shift);
    void MouseDown(qint16 button, qint16 shift);
    // The node becomes the selected node and is handled as clicked.
    void NodeClick(const QString& key);
    void AfterLabelEdit(const QString& key, const QString& text);
    // What a drag from the tree carries: the selected node's key; nothing while Shift, Ctrl
    // or Alt is held. The caller owns the result.
    QMimeData* dragData() const;

    QTreeWidget* tree() const { return m_tree; }
    QToolBar* toolbar(const QString& name) const;
    QTreeWidgetItem* node(const QString& key) const;
    QString selectedKey() const;
    // Keys of the group selection in the order taken.
    const QStringList& groupNodes() const { return m_group; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* makeToolbar(const QString& name);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void removeNode(const QString& key);
    void showToolbarOf(const QString& key);
    void selectObjectOf(const QString& key);
    void groupClick(QTreeWidgetItem* clicked);
    void takeRange(QTreeWidgetItem* clicked);
    void take(QTreeWidgetItem* item);
    void paint(QTreeWidgetItem* item, bool member, bool released);
    void releaseGroup();
    // The land uses left in the parcel show their codes (a lease or a restriction too).
    void showLandUseCodes(const QString& parcelKey);
    void rebuildLandUseNodes(const QString& parcelKey);
    QString parentKeyOf(const QString& key) const;

    QTreeWidget* m_tree;
    QToolBar* m_toolbarUg;
    QToolBar* m_toolbarPoly;
    QToolBar* m_toolbarEmpt;
    QStringList m_group;
    QString m_anchor;
    qint16 m_shiftState = 0;
    qint16 m_mouseButton = 0;
    bool m_building = false;
};
