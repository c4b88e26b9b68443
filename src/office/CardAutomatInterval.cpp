#include "office/CardAutomatInterval.h"

#include "platform/text/NumberInterval.h"

namespace CardAutomatInterval {

std::optional<std::vector<int>> positions(const QString& typed, int documentCount)
{
    if (typed.trimmed().isEmpty()) return std::nullopt;
    const std::vector<qint16> numbers = NumberInterval::expand(typed, documentCount, NumberInterval::Beyond::SkipItem);
    return std::vector<int>(numbers.begin(), numbers.end());
}

}  // namespace CardAutomatInterval
