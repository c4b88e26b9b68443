#pragma once

#include <QString>
#include <vector>

// The ordering of the adjacency results and the number of a boundary letter. Lists are
// indexed from 0; positions they hold count from 1.
namespace mdlGAkt {

// Sorts the values ascending (each below 9999, the mark of a taken entry) and leaves in
// perm, for each sorted entry, the position (from 1) it had before. Among equal smallest
// values the entry being filled keeps its own when it is one of them, else the lowest
// position is taken: 3, 3, 1 gives 1, 3, 3 and perm 3, 2, 1.
void SortIndex(std::vector<int>& values, std::vector<int>& perm);

// Entry i of the list becomes the old entry perm(i), as SortIndex left perm. Throws
// std::out_of_range when perm names a position outside the list.
template <typename T>
void ReorderByIndex(std::vector<T>& list, const std::vector<int>& perm)
{
    std::vector<T> reordered;
    reordered.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) reordered.push_back(list.at(static_cast<size_t>(perm.at(i) - 1)));
    list = std::move(reordered);
}

// The position (1 to 30) of the trimmed letter in the lettering alphabet, compared exactly;
// 0 when it is not there. The alphabet is filled afresh.
int LiteraNum(const QString& letter);

}  // namespace mdlGAkt
