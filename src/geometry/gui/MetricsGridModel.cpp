/*
 * Table model behind the metrics editor's grid. It keeps one Row per contour point, holding the
 * point's key in the project's pool plus display flags and catalogue texts. refill rebuilds the
 * rows and reports the contour's orientation, and showKatalog then fills the angle, direction and
 * length columns. Names and coordinates are not copied; they are read through pointOf on every
 * request, so they always show current values. The editor's calls count rows from 1, while Qt
 * indexes count from 0. Edits to names and coordinates are written to the point, mark the project
 * modified and raise cellEdited.
 */
#include "geometry/gui/MetricsGridModel.h"

#include <vector>

#include "app/AppState.h"
#include "geometry/ContourOrder.h"
#include "geometry/Katalog.h"
#include "model/PointName.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {

// headerData indexes this array by section, so its order must follow the column numbering.
const char* const kHeaders[] = {"№ п/п", "Наимен. п.", "Внутр.углы", "Дир.углы", "Длины линий", "X", "Y"};
// The bullet of a control point, after the row number and a blank.
const QString kControlMark = QStringLiteral(" \u2022");

// The number a coordinate shows as: the orientation sees what the user sees.
double shown(double value, const QString& format)
{
    // Formatting with the rounding format and parsing the text back yields the value shown on
    // screen, so refill's orientation test uses the same numbers the grid displays.
    return VbNumber::Val(VbNumber::Format(value, format));
}

}  // namespace

MetricsGridModel::MetricsGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

std::optional<bool> MetricsGridModel::refill(const ContourKeys& contour, const std::shared_ptr<mProj>& project)
{
    beginResetModel();
    m_rows.clear();
    m_project = project;
    // Read once per fill, so every coordinate cell uses this rounding until the next refill.
    m_okrCoord = app().settings.okrCoord;
    const int n = contour ? int(contour->size()) : 0;
    m_rows.resize(std::size_t(n));
    std::vector<double> east;
    std::vector<double> north;
    bool complete = project != nullptr;
    // Points are looked up in contour order. The first missing point ends the loop, and that row
    // and every later one stay unfilled and show blank cells.
    for (int i = 0; i < n && complete; ++i) {
        Row& row = m_rows[std::size_t(i)];
        row.key = contour->at(i);
        const auto point = pointOf(row);
        complete = point != nullptr;
        if (!complete) break;
        row.filled = true;
        row.control = point->PrznCntrlPoint;
        east.push_back(shown(point->X_Full(), m_okrCoord));
        north.push_back(shown(point->Y_Full(), m_okrCoord));
    }
    endResetModel();
    // Gives nullopt for no project, an empty contour or a missing point; otherwise the orientation
    // is computed from the rounded east and north arrays.
    if (!complete || n == 0) return std::nullopt;
    return ContourOrder::runsClockwise(east, north);
}

void MetricsGridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// Catalogue arrays are read from index 1, with row i taking entry i + 1. Each row reached loses
// its control mark, and the loop stops at the first row that lacks an entry in any of the three
// arrays. With 3 rows and arrays of size 3, rows 1 and 2 get new texts, while row 3 is made plain
// but keeps its old texts.
void MetricsGridModel::showKatalog(const Katalog& katalog)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        row.plain = true;
        const std::size_t k = i + 1;
        if (k >= katalog.katUgolVnGrad.size() || k >= katalog.katDirGrad.size() || k >= katalog.katDlina.size()) break;
        row.inner = ContourOrder::angleText(katalog.katUgolVnGrad[k], katalog.katUgolVnMin[k]);
        row.direction = ContourOrder::angleText(katalog.katDirGrad[k], katalog.katDirMin[k]);
        row.length = VbNumber::Format(katalog.katDlina[k], QStringLiteral("0.00"));
    }
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// row counts from 1. After the removal every later row number shifts, so the Number column is
// refreshed for all rows and every control mark is dropped.
void MetricsGridModel::removeRow(int row)
{
    if (row < 1 || row > int(m_rows.size())) return;
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    m_rows.erase(m_rows.begin() + (row - 1));
    endRemoveRows();
    for (Row& each : m_rows) each.plain = true;
    if (!m_rows.empty()) emit dataChanged(index(0, Number), index(rowCount() - 1, Number));
}

// Only on an empty table, adds one blank row with no key. It shows empty cells, and setData
// refuses edits to it because pointOf finds no point.
void MetricsGridModel::ensureRow()
{
    if (!m_rows.empty()) return;
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.emplace_back();
    endInsertRows();
}

// Shows the row as filled, with the control mark when control is true, restoring what showKatalog
// or removeRow had cleared.
void MetricsGridModel::markRow(int row, bool control)
{
    if (row < 1 || row > int(m_rows.size())) return;
    Row& marked = m_rows[std::size_t(row - 1)];
    marked.control = control;
    marked.plain = false;
    marked.filled = true;
    emit dataChanged(index(row - 1, Number), index(row - 1, Number));
}

// row counts from 1; the text includes the control mark whenever it is shown.
QString MetricsGridModel::numberText(int row) const
{
    return data(index(row - 1, Number), Qt::DisplayRole).toString();
}

int MetricsGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MetricsGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MetricsGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    // The name is edited as the description it is stored as.
    if (role == Qt::EditRole && index.column() == Name) {
        // Editing a name starts from the stored description, whereas the displayed text comes from
        // shownPointName.
        const auto point = row.filled ? pointOf(row) : nullptr;
        return point ? point->xml_Desc : QString();
    }
    return cellText(row, index.row() + 1, index.column());
}

QString MetricsGridModel::cellText(const Row& row, int row1, int column) const
{
    // An unfilled row is blank in every column.
    if (!row.filled) return {};
    switch (column) {
    // For example, row 3 of a control point that has not been made plain shows "3 •".
    case Number: return QString::number(row1) + (row.control && !row.plain ? kControlMark : QString());
    case InnerAngle: return row.inner;
    case Direction: return row.direction;
    case Length: return row.length;
    default: break;
    }
    const auto point = pointOf(row);
    if (!point) return {};
    if (column == Name) return shownPointName(*point);
    // Any remaining column is a coordinate: North shows Y_Full and the other shows X_Full, both in
    // the fill's rounding format.
    return VbNumber::Format(column == North ? point->Y_Full() : point->X_Full(), m_okrCoord);
}

QVariant MetricsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(kHeaders[section]);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags MetricsGridModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    const int column = index.column();
    // Only the name and the two coordinate columns accept typing.
    return column == Name || column == North || column == East ? base | Qt::ItemIsEditable : base;
}

bool MetricsGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // cellEdited is emitted, with a row counted from 1, for every edit on a valid row, whether it
    // is stored or refused; the project is marked modified only when it is stored.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= int(m_rows.size())) return false;
    const auto point = pointOf(m_rows[std::size_t(index.row())]);
    const bool stored = point && store(*point, index.column(), value.toString());
    if (stored && m_project) m_project->setIPrModify(true);
    emit cellEdited(index.row() + 1, index.column());
    return stored;
}

// A name is taken exactly as typed. A coordinate is trimmed and a comma read as a decimal point,
// so " 12,5 " stores 12.5. Text that does not parse, or any other column, is refused and the point
// left unchanged. North writes Y_Full and East writes X_Full, matching cellText.
bool MetricsGridModel::store(mPoint& point, int column, const QString& text)
{
    if (column == Name) {
        point.xml_Desc = text;
        return true;
    }
    bool number = false;
    const double value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    if (!number || (column != North && column != East)) return false;
    if (column == North)
        point.setY_Full(value);
    else
        point.setX_Full(value);
    return true;
}

std::shared_ptr<mPoint> MetricsGridModel::pointOf(const Row& row) const
{
    // Returns null when there is no project or the row has no key, as for a blank row from
    // ensureRow.
    if (!m_project || row.key.isEmpty()) return nullptr;
    return m_project->colPoints.Item_ID(row.key);
}
