#pragma once

#include <QString>

class ProjectRow;

// The file navigator as the list of open projects sees it: one row per project under the
// project's key ("p1", "p2", ...) and the caption above the rows. The navigator hands a
// click on a row to cProjs::lList_ItemClick.
class ProjectListView {
public:
    virtual ~ProjectListView() = default;

    // Appends a row with the project's file name, its full path as the tooltip, the
    // project icon and three empty state columns. The row lives until it is removed.
    virtual ProjectRow* addRow(const QString& key, const QString& text, const QString& tooltip) = 0;
    virtual void removeRow(const QString& key) = 0;
    virtual void clearRows() = 0;
    // Deselects every row, then selects this one (none for null) and scrolls it into view.
    virtual void selectRow(ProjectRow* row) = 0;
    virtual void setCaption(const QString& caption) = 0;
};
