/*
 * Serves a project's pool to a table view without copying it. The row count is the pool's count,
 * and each cell is looked up by pool position only when the view asks for it. setProject resets
 * the model, so a view drops any rows of an earlier project. Rows map to pool positions counted
 * from 1, and data also returns that position under PositionRole for the picker to read.
 */
#include "geometry/gui/PoolPointsModel.h"

#include <QFont>

#include "app/AppState.h"
#include "model/PointName.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {
// The order must match kPoolHeaders, because headerData indexes that array by section.
enum Column { Number, North, East, Name, ColumnCount };
const char* const kPoolHeaders[] = {"№ п/п", "X", "Y", "н.п."};
}  // namespace

PoolPointsModel::PoolPointsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void PoolPointsModel::setProject(std::shared_ptr<mProj> project)
{
    beginResetModel();
    m_project = std::move(project);
    endResetModel();
}

int PoolPointsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_project ? 0 : m_project->colPoints.Count();
}

int PoolPointsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PoolPointsModel::data(const QModelIndex& index, int role) const
{
    // With no project, rowCount() is 0, so this guard also keeps cellText from touching a null
    // project.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // Pool positions start at 1: view row 0 is position 1.
    const int position = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: return cellText(position, index.column());
    case PositionRole: return position;
    case Qt::FontRole:
        if (index.column() == North || index.column() == East) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

QString PoolPointsModel::cellText(int position, int column) const
{
    if (column == Number) return QString::number(position);
    const auto point = m_project->colPoints.Item_ID(position);
    // A position the pool does not hold leaves every cell empty except the number.
    if (!point) return {};
    // The rounding format is read on every call, so a changed setting shows in the next painted
    // cells.
    const QString& format = app().settings.okrCoord;
    switch (column) {
    // "X" shows Y_Full and "Y" shows X_Full, the same swap the metrics grid makes.
    case North: return VbNumber::Format(point->Y_Full(), format);
    case East: return VbNumber::Format(point->X_Full(), format);
    default: return shownPointName(*point);
    }
}

QVariant PoolPointsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return QString::fromUtf8(kPoolHeaders[section]);
}
