#pragma once

#include <QTableView>
#include <vector>

class FrozenColumns;

// The metrics editor's grid view. Its model validates a typed cell in setData; the moves
// that follow an edit need the editor gone, so the view tells when it has closed one.
//
// Its columns lay out to its width (FittedColumns): the designed widths when there is
// room, else narrower down to what each column's header and values need; narrower still,
// the grid scrolls and the point's number and name stay in view (FrozenColumns).
class MetricsGrid : public QTableView {
    Q_OBJECT
public:
    explicit MetricsGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // A cell right of the kept columns is brought into view beside them, not under them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The designed widths of the columns, in pixels.
    void setDesignedWidths(std::vector<int> widths);
    // The columns laid out to the present width and values.
    void fitColumns();

    // Puts the cursor on a cell (row from 1, as the editor counts) when the grid has it.
    void setCursor(int row, int column);
    int cursorRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
    int cursorColumn() const { return currentIndex().isValid() ? currentIndex().column() : 0; }
    // A cell's editor is open (a typed value is validated before it closes).
    bool editing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void editorClosed();

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<int> m_designed;
    FrozenColumns* m_frozen = nullptr;
};
