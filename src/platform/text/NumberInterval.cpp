#include "platform/text/NumberInterval.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/clsTextUtil.h"

namespace NumberInterval {

namespace {

constexpr qint64 kLast = std::numeric_limits<qint16>::max();

std::optional<qint64> wholeNumber(const QString& text, Beyond beyond)
{
    const std::optional<double> number = clsTextUtil().TextToNumber(text);
    if (!number || *number != std::floor(*number) || std::abs(*number) > 1e15) return std::nullopt;
    if (beyond == Beyond::SkipItem && (*number < 0 || *number > kLast)) return std::nullopt;
    return qint64(*number);
}

void appendRange(std::vector<qint16>& numbers, qint64 first, qint64 last)
{
    for (qint64 n = std::max<qint64>(first, 0); n <= std::min(last, kLast); ++n) numbers.push_back(qint16(n));
}

void appendItem(std::vector<qint16>& numbers, const QString& item, int openEnd, Beyond beyond)
{
    const QStringList parts = item.split(u'-');
    if (parts.size() > 2) return;
    const std::optional<qint64> first = wholeNumber(parts[0], beyond);
    if (!first) return;
    if (parts.size() == 1) return appendRange(numbers, *first, *first);
    const QString end = parts[1].trimmed();
    const std::optional<qint64> last = end.isEmpty() ? std::optional<qint64>(openEnd) : wholeNumber(end, beyond);
    if (last) appendRange(numbers, *first, *last);
}

}  // namespace

std::vector<qint16> expand(const QString& text, int openEnd, Beyond beyond)
{
    std::vector<qint16> numbers;
    for (const QString& item : text.split(u',')) appendItem(numbers, item, openEnd, beyond);
    return numbers;
}

}  // namespace NumberInterval
