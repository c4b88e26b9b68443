#include "geometry/gui/MetricsGrid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/ui/gui/FittedColumns.h"
#include "platform/ui/gui/FrozenColumns.h"

namespace {

// The point's number and name stay in view however the grid is scrolled.
constexpr int kFrozenColumns = 2;

}  // namespace

MetricsGrid::MetricsGrid(QWidget* parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("mGrid"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // By pixels: by whole columns, the kept number and name would cover part of the column
    // scrolled to, and a column between them and the last could not be brought into view.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void MetricsGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    delete m_frozen;
    m_frozen = model ? new FrozenColumns(*this, kFrozenColumns) : nullptr;
}

void MetricsGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || index.column() < kFrozenColumns) return;
    int kept = 0;
    for (int column = 0; column < kFrozenColumns; ++column) kept += columnWidth(column);
    const int covered = kept - visualRect(index).left();
    if (covered > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void MetricsGrid::setDesignedWidths(std::vector<int> widths)
{
    m_designed = std::move(widths);
    fitColumns();
}

void MetricsGrid::fitColumns()
{
    if (m_designed.empty() || !model() || model()->columnCount() != int(m_designed.size())) return;
    const std::vector<int> widths = FittedColumns::widths(
        m_designed, FittedColumns::leastWidths(*horizontalHeader(), int(m_designed.size())), viewport()->width());
    for (std::size_t column = 0; column < widths.size(); ++column) setColumnWidth(int(column), widths[column]);
}

void MetricsGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void MetricsGrid::setCursor(int row, int column)
{
    if (!model() || row < 1 || row > model()->rowCount()) return;
    setCurrentIndex(model()->index(row - 1, column));
}

void MetricsGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    // The editor's own move hint is dropped: where the cursor goes is the editor's rule.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit editorClosed();
}
