#pragma once

#include <vector>

class QHeaderView;

// The widths of a view's columns laid out to the width the view has. A column wants its
// designed width, or its least width (what its header and its values need) where that is
// more:
// - room for what every column wants: that;
// - less: each column keeps its least width, and what remains is shared in proportion to
//   what each lacks of what it wants;
// - too little even for that: the least widths; the view scrolls, nothing is cut.
namespace FittedColumns {

std::vector<int> widths(const std::vector<int>& designed, const std::vector<int>& least, int available);

// The least width of each of the first columns of the header's view: its header's and its
// values' widths.
std::vector<int> leastWidths(const QHeaderView& header, int columns);

}  // namespace FittedColumns
