#include "geometry/gui/MetricsGrid.h"

#include <QHeaderView>

MetricsGrid::MetricsGrid(QWidget* parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("mGrid"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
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
