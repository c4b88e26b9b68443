#pragma once

#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QMimeData;
class QStatusBar;
class QToolBar;

// The owner navigator: every owner of the current project, linked or not, in collection
// order. Owners are added, deleted, renamed by editing their label, linked to the document
// selected in the object tree, and dragged onto a document of the object tree. It holds no
// model data: every item carries its owner's key.
class frmLandOwner : public QWidget {
    Q_OBJECT
public:
    explicit frmLandOwner(QWidget* parent = nullptr);
    ~frmLandOwner() override;

    // Refills the list and the caption "Землевладельцы (N)".
    void lvwRefresh();
    // A new owner "Владелец", belonging to no document.
    void AddOwn();
    // Deletes the selected owner; no document lists it afterwards.
    void DelOwn();
    // Links the selected owner to the document selected in the object tree.
    void MoveToDoc();
    // The owner list in the old layout of the exchange table, read into new owners and
    // written from the documents, by whoever set app().hooks.readOwnersFromExcel and
    // writeOwnersToExcel (the Excel commands).
    void ReadExcel();
    void WriteExcel();
    void buttonClick(const QString& key);
    // The owner of the item gets the text as typed as its name.
    void AfterLabelEdit(const QString& key, const QString& text);
    // The selected item's key for a drag; nothing without a selection. The caller owns it.
    QMimeData* dragData() const;

    QListWidget* list() const { return m_list; }
    QToolBar* toolbar() const { return m_toolbar; }
    QListWidgetItem* item(const QString& key) const;
    QString selectedKey() const;

private:
    QListWidgetItem* addItem(const QString& key, const QString& text);

    QListWidget* m_list;
    QToolBar* m_toolbar;
    QStatusBar* m_status;
    bool m_filling = false;
};
