#pragma once

#include <QTableView>

// The first columns of a table kept in view while the table is scrolled to the right: a
// view of the same model and selection laid over the table's left edge, with the same
// column widths and rows, shown only while the table's own first columns are scrolled
// away. A click in it makes the clicked cell the table's current one, which scrolls the
// table's own columns back into view, where the cell is edited as usual.
class FrozenColumns : public QTableView {
public:
    // Made after the table has its model; count is the number of columns kept.
    FrozenColumns(QTableView& table, int count);

    // Takes the table's widths, rows and place, and shows or hides itself.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeLook();
    void followTable();
    void takeWidths();

    QTableView& m_table;
    int m_count;
};
