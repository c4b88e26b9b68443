#include "office/ExcelRowRange.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/clsTextUtil.h"

namespace ExcelRowRange {

namespace {

constexpr qint64 kLastRow = std::numeric_limits<qint16>::max();

std::optional<qint64> wholeNumber(const QString& text)
{
    const std::optional<double> number = clsTextUtil().TextToNumber(text);
    if (!number || *number != std::floor(*number) || std::abs(*number) > 1e15) return std::nullopt;
    return qint64(*number);
}

void appendRows(std::vector<qint16>& rows, qint64 first, qint64 last)
{
    for (qint64 row = std::max<qint64>(first, 0); row <= std::min(last, kLastRow); ++row) rows.push_back(qint16(row));
}

void appendItem(std::vector<qint16>& rows, const QString& item, int openEnd)
{
    const QStringList parts = item.split(u'-');
    if (parts.size() > 2) return;
    const std::optional<qint64> first = wholeNumber(parts[0]);
    if (!first) return;
    if (parts.size() == 1) return appendRows(rows, *first, *first);
    const QString end = parts[1].trimmed();
    const std::optional<qint64> last = end.isEmpty() ? std::optional<qint64>(openEnd) : wholeNumber(end);
    if (last) appendRows(rows, *first, *last);
}

}  // namespace

std::vector<qint16> parse(const QString& answer, int openEnd)
{
    std::vector<qint16> rows;
    for (const QString& item : answer.split(u',')) appendItem(rows, item, openEnd);
    return rows;
}

}  // namespace ExcelRowRange
