/*
 * Implements the project list view that cProjs drives for the main window: rows are
 * FileNavigatorRow items found by key, and the icons are drawn in code once per navigator and
 * shared by reference with every row. The tree widget's selection mode is set so the user cannot
 * select; only selectRow marks a row. A click is passed back to the open-projects list, which
 * decides which project becomes current and selected.
 */
#include "app/gui/FileNavigator.h"

#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/FileNavigatorRow.h"

namespace {

constexpr int IconSize = 16;

QPixmap blank()
{
    // A transparent 16×16 base, so only the strokes drawn on it show over the row.
    QPixmap image(IconSize, IconSize);
    image.fill(Qt::transparent);
    return image;
}

// A sheet of paper with a folded corner.
QIcon projectIcon()
{
    QPixmap image = blank();
    QPainter painter(&image);
    painter.setPen(QColor(40, 70, 140));
    painter.setBrush(Qt::white);
    // The top edge stops at x 10 and the diagonal to (13, 4) cuts the folded corner; the three
    // lines below stand for text.
    painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
    painter.drawLine(5, 6, 11, 6);
    painter.drawLine(5, 9, 11, 9);
    painter.drawLine(5, 12, 9, 12);
    return QIcon(image);
}

// A coloured disc with a letter, the form of the state icons.
QIcon badge(const QColor& colour, const QString& letter)
{
    QPixmap image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    // Diameter 13 from (1, 1), leaving a pixel of margin on every side of the 16-pixel image.
    painter.drawEllipse(1, 1, IconSize - 3, IconSize - 3);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, IconSize - 1, IconSize - 1), Qt::AlignCenter, letter);
    return QIcon(image);
}

QHash<QString, QIcon> imageList()
{
    // Keys a row's StateIcon names; "Nbase" and "Nsave" are plain discs, since their letter is
    // empty.
    return {
        {QStringLiteral("prj"), projectIcon()},
        {QStringLiteral("dBase"), badge(QColor(30, 60, 160), QStringLiteral("Б"))},
        {QStringLiteral("quest"), badge(QColor(220, 160, 0), QStringLiteral("?"))},
        {QStringLiteral("Nbase"), badge(QColor(170, 170, 170), QString())},
        {QStringLiteral("base"), badge(QColor(0, 120, 215), QStringLiteral("Б"))},
        {QStringLiteral("Nsave"), badge(QColor(0, 150, 60), QString())},
        {QStringLiteral("Asave"), badge(QColor(200, 30, 30), QStringLiteral("!"))},
        {QStringLiteral("Abase"), badge(QColor(230, 110, 0), QStringLiteral("Б"))},
    };
}

}  // namespace

FileNavigator::FileNavigator(QTreeWidget* list, QLabel* caption, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_caption(caption)
    , m_images(imageList())
{
    // The list of open projects decides which row is selected.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setIconSize(QSize(IconSize, IconSize));
    connect(m_list, &QTreeWidget::itemClicked, this, &FileNavigator::onItemClicked);
}

FileNavigator::~FileNavigator()
{
    // Unbinds so the project list stops calling this navigator; skipped when the list no longer
    // exists.
    if (app().colProjs) app().colProjs->setListViewCtl(nullptr);
}

FileNavigatorRow* FileNavigator::row(const QString& key) const
{
    // A linear scan of the top-level rows: the first row with the key is returned, null when none
    // has it.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        auto* item = static_cast<FileNavigatorRow*>(m_list->topLevelItem(i));
        if (item->key() == key) return item;
    }
    return nullptr;
}

ProjectRow* FileNavigator::addRow(const QString& key, const QString& text, const QString& tooltip)
{
    // The row keeps a reference to m_images, so the navigator must outlive its rows; once added,
    // the tree widget owns the row.
    auto* item = new FileNavigatorRow(key, m_images);
    item->setText(0, text);
    item->setToolTip(0, tooltip);
    m_list->addTopLevelItem(item);
    return item;
}

void FileNavigator::removeRow(const QString& key)
{
    // Deleting a tree item takes it out of the tree; an unknown key gives null, and deleting null
    // does nothing.
    delete row(key);
}

void FileNavigator::clearRows()
{
    // clear() deletes every row, so any ProjectRow pointer handed out earlier is invalid
    // afterwards.
    m_list->clear();
}

void FileNavigator::selectRow(ProjectRow* row)
{
    m_list->clearSelection();
    // A null row or a row of another kind leaves the list with nothing selected.
    auto* item = dynamic_cast<FileNavigatorRow*>(row);
    if (!item) return;
    item->setSelected(true);
    m_list->scrollToItem(item);
}

void FileNavigator::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

void FileNavigator::onItemClicked(QTreeWidgetItem* item)
{
    // An item that is not a FileNavigatorRow reaches the list as null.
    if (app().colProjs) app().colProjs->lList_ItemClick(dynamic_cast<FileNavigatorRow*>(item));
}
