#pragma once

#include <QTableView>

// The metrics editor's grid view. Its model validates a typed cell in setData; the moves
// that follow an edit need the editor gone, so the view tells when it has closed one.
class MetricsGrid : public QTableView {
    Q_OBJECT
public:
    explicit MetricsGrid(QWidget* parent = nullptr);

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
};
