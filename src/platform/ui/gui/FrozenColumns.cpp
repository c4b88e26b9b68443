/*
 * Builds a second table view as a child of the table, sharing its model and selection model.
 * takeLook copies the table's look once, followTable ties this view to the table's scroll bars,
 * header, model and viewport, and follow places, sizes and shows or hides it. follow runs on every
 * horizontal scroll, range change, column resize, model reset and viewport resize, so the overlay
 * always matches what the table shows.
 */
#include "platform/ui/gui/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

FrozenColumns::FrozenColumns(QTableView& table, int count) : QTableView(&table), m_table(table), m_count(count)
{
    setObjectName(QStringLiteral("frozenColumns"));
    // The table must already have its model; sharing the selection model makes a click here select
    // and set the current cell in the table itself.
    setModel(table.model());
    setSelectionModel(table.selectionModel());
    takeLook();
    followTable();
    follow();
}

// The table's rows and headers, without scroll bars, frame, focus or editing of its own.
void FrozenColumns::takeLook()
{
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(m_table.selectionBehavior());
    setSelectionMode(m_table.selectionMode());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->setVisible(m_table.verticalHeader()->isVisible());
    verticalHeader()->setDefaultSectionSize(m_table.verticalHeader()->defaultSectionSize());
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void FrozenColumns::followTable()
{
    // The vertical scroll bars are linked both ways, so a wheel over the overlay scrolls the table
    // too; setValue emits nothing for an unchanged value, so the pair does not loop.
    connect(m_table.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_table.verticalScrollBar(), &QScrollBar::setValue);
    connect(m_table.horizontalScrollBar(), &QScrollBar::valueChanged, this, &FrozenColumns::follow);
    connect(m_table.horizontalScrollBar(), &QScrollBar::rangeChanged, this, &FrozenColumns::follow);
    connect(m_table.horizontalHeader(), &QHeaderView::sectionResized, this, &FrozenColumns::follow);
    connect(m_table.model(), &QAbstractItemModel::modelReset, this, &FrozenColumns::follow);
    // A kept column made current, by a click here or by a key in the table, is shown by the
    // table itself, where it is edited.
    connect(m_table.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Scrolling the table to its left edge makes follow hide this view, so the cell is edited
        // in the table's own column.
        if (current.isValid() && current.column() < m_count) m_table.horizontalScrollBar()->setValue(0);
    });
    // A viewport resize changes the height this view has to cover; no signal carries it, so an
    // event filter catches it.
    m_table.viewport()->installEventFilter(this);
}

void FrozenColumns::takeWidths()
{
    for (int column = 0; column < model()->columnCount(); ++column) {
        // Every column past the kept ones is hidden, and run again on each follow because a model
        // reset can change the column count.
        setColumnHidden(column, column >= m_count);
        if (column < m_count) setColumnWidth(column, m_table.columnWidth(column));
    }
}

void FrozenColumns::follow()
{
    if (m_table.horizontalScrollBar()->value() == 0) {
        hide();
        return;
    }
    takeWidths();
    int width = 0;
    for (int column = 0; column < m_count; ++column) width += m_table.columnWidth(column);
    const QRect viewport = m_table.viewport()->geometry();
    // Placed from the viewport's left edge at the frame's inner top, so its own header lies over
    // the table's; as wide as the kept columns and as tall as down to the viewport's bottom.
    setGeometry(viewport.left(), m_table.frameWidth(), width, viewport.bottom() - m_table.frameWidth() + 1);
    horizontalHeader()->setFixedHeight(m_table.horizontalHeader()->height());
    // The scroll signal only carries later changes, so the current position is taken here as well.
    verticalScrollBar()->setValue(m_table.verticalScrollBar()->value());
    show();
    // The table's viewport is a sibling child of the table, so this view is raised to stay on top
    // of it.
    raise();
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table.viewport() && event->type() == QEvent::Resize) follow();
    return QTableView::eventFilter(watched, event);
}
