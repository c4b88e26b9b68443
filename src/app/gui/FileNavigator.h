#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>

#include "model/ProjectListView.h"

class FileNavigatorRow;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The file navigator: the main window's list of open projects (lstProj) and the caption
// above it, bound to app().colProjs. Which row is selected is the list's to say; a click
// on a row goes to cProjs::lList_ItemClick.
class FileNavigator : public QObject, public ProjectListView {
    Q_OBJECT
public:
    FileNavigator(QTreeWidget* list, QLabel* caption, QObject* parent = nullptr);
    ~FileNavigator() override;

    // The navigator's image list: "prj", "dBase", "quest", "Nbase", "base", "Nsave",
    // "Asave", "Abase".
    const QHash<QString, QIcon>& images() const { return m_images; }
    FileNavigatorRow* row(const QString& key) const;

    ProjectRow* addRow(const QString& key, const QString& text, const QString& tooltip) override;
    void removeRow(const QString& key) override;
    void clearRows() override;
    void selectRow(ProjectRow* row) override;
    void setCaption(const QString& caption) override;

private:
    void onItemClicked(QTreeWidgetItem* item);

    QTreeWidget* m_list;
    QLabel* m_caption;
    QHash<QString, QIcon> m_images;
};
