/*
 * Exposes the findings store to the list view as four columns without copying messages. Each row
 * holds an index into the store's messages; Fill_lstRep appends these indexes and clear drops
 * them.
 */
#include "checks/gui/FindingsModel.h"

#include "checks/CheckStore.h"
#include "checks/gui/StatusPictures.h"

FindingsModel::FindingsModel(const CheckStore& store, QObject* parent) : QAbstractTableModel(parent), m_store(store) {}

void FindingsModel::Fill_lstRep(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort)
{
    std::vector<qint32> added = m_store.filtered(flagRed, flagYellow, flagGreen, flagSort);
    // An empty batch must return here, because beginInsertRows with a last row before the first is
    // not a valid insertion.
    if (added.empty()) return;
    const int first = int(m_rows.size());
    // With 10 rows shown and 5 added, rows 10 to 14 are announced before the vector grows, as Qt
    // requires.
    beginInsertRows({}, first, first + int(added.size()) - 1);
    if (m_rows.empty())
        m_rows = std::move(added);
    else
        m_rows.insert(m_rows.end(), added.begin(), added.end());
    endInsertRows();
}

void FindingsModel::clear()
{
    beginResetModel();
    // Assigning a fresh vector also releases the old capacity, which clear() would keep.
    m_rows = std::vector<qint32>();
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    const std::size_t row = std::size_t(index.row());
    // A row whose index no longer fits the store, for instance after the store has been emptied,
    // shows nothing.
    if (!index.isValid() || row >= m_rows.size() || std::size_t(m_rows[row]) >= m_store.messages().size()) return {};
    const CheckMessage& message = m_store.messages()[std::size_t(m_rows[row])];
    if (role == Qt::UserRole) return message.msgKey();
    if (role == Qt::DecorationRole && index.column() == 3) return StatusPictures::picture(message.msgStatus);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case 0: return index.row() + 1;
    case 1: return message.msgObj;
    case 2: return message.msgName;
    default: return message.msgText;
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const captions[] = {"№ п/п", "Объект", "Название", "Описание"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3) return {};
    return QString::fromUtf8(captions[section]);
}
