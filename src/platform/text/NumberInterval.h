#pragma once

#include <QString>
#include <vector>

// A typed interval as the whole numbers it names, in the order it names them: items
// separated by ","; "n" is n; "a-b" is a to b upwards (none when b is below a); "a-" is a
// to openEnd. Duplicates stay. Items that are empty, hold more than one "-", or are no
// whole numbers are skipped. Numbers are read with either decimal separator and blanks
// around them. Nothing beyond 0 to 32767 is named: the callers count in 16 bits.
namespace NumberInterval {

// What a typed number beyond 32767 does to its item: the item is cut at 32767, or the
// whole item is skipped.
enum class Beyond { Clip, SkipItem };

std::vector<qint16> expand(const QString& text, int openEnd, Beyond beyond);

}  // namespace NumberInterval
