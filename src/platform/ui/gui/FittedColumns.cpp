/*
 * Lays out column widths in three cases chosen by comparing sums with the available width. widths
 * takes what each column wants when it fits and the least widths when even they do not; otherwise
 * shared splits the room above the least widths. leastWidths measures the header's and the cells'
 * size hints from Qt.
 */
#include "platform/ui/gui/FittedColumns.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <algorithm>
#include <numeric>

namespace FittedColumns {

namespace {

int sum(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// The least widths and, shared in proportion to what each lacks, the room beyond them.
std::vector<int> shared(const std::vector<int>& wanted, const std::vector<int>& least, int room)
{
    std::vector<int> result = least;
    const int lacking = sum(wanted) - sum(least);
    if (lacking <= 0) return result;
    // Example: wanted {100, 200}, least {50, 50}, available 160: room 60, lacking 200, so 50 +
    // 60*50/200 = 65 and 50 + 60*150/200 = 95. Integer division can leave a few pixels of room
    // unused.
    for (std::size_t i = 0; i < result.size(); ++i) result[i] += room * (wanted[i] - least[i]) / lacking;
    return result;
}

}  // namespace

std::vector<int> widths(const std::vector<int>& designed, const std::vector<int>& least, int available)
{
    std::vector<int> wanted(designed.size());
    // least.at throws std::out_of_range if least is shorter than designed; extra entries in least
    // are ignored.
    for (std::size_t i = 0; i < designed.size(); ++i) wanted[i] = std::max(least.at(i), designed[i]);
    if (sum(wanted) <= available) return wanted;
    if (sum(least) >= available) return least;
    return shared(wanted, least, available - sum(least));
}

std::vector<int> leastWidths(const QHeaderView& header, int columns)
{
    std::vector<int> least(std::size_t(std::max(columns, 0)));
    const auto* view = qobject_cast<const QAbstractItemView*>(header.parentWidget());
    for (std::size_t i = 0; i < least.size(); ++i) {
        // Without an item view as the header's parent, only the header's own hint counts.
        const int values = view ? view->sizeHintForColumn(int(i)) : 0;
        least[i] = std::max(header.sectionSizeHint(int(i)), values);
    }
    return least;
}

}  // namespace FittedColumns
