/*
 * Orders the adjacency starts by repeated selection of the smallest remaining value, keeping the
 * old positions so other lists can follow the same order, and finds a letter's position in the
 * lettering alphabet.
 */
#include "cad/stateact/SmegOrdering.h"

#include "app/AppState.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/stateact/clsAdjacency.h"

namespace mdlGAkt {

void SortIndex(std::vector<int>& values, std::vector<int>& perm)
{
    const size_t n = values.size();
    std::vector<int> sorted(n);
    perm.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        size_t taken = i;
        for (size_t j = 0; j < n; ++j)
            if (values[j] < values[taken]) taken = j;
        sorted[i] = values[taken];
        // A taken entry is marked with the limit so it is never chosen again; this needs every
        // real value to be below it.
        values[taken] = clsAdjacency::kIndexLimit;
        perm[i] = static_cast<int>(taken) + 1;
    }
    values = std::move(sorted);
}

int LiteraNum(const QString& letter)
{
    // The alphabet is filled afresh on each call, so this works before any other lettering has
    // run.
    mdlAcadPlanADD::InitLiteri();
    const QString trimmed = letter.trimmed();
    const auto& alphabet = app().sheet.smegAlphabet;
    for (size_t i = 0; i < alphabet.size(); ++i)
        if (alphabet[i] == trimmed) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace mdlGAkt
