/*
 * Finds one parcel's neighbours without drawing. The calculator runs, smegNeighbour is reordered
 * by the permutation smegPerm that SortIndex gives for smegOrder, the stretch starts and outer
 * points are listed again in boundary order, and one description row per start vertex is written
 * to the sheet. Any exception stops the run with no rows and is returned in SmegFound.failure
 * instead of being thrown to the caller.
 */
#include "cad/stateact/DefineSmegNoDraw.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "app/AppState.h"
#include "cad/stateact/AdjacencyRun.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/SmegOrdering.h"
#include "platform/text/InitText.h"

namespace mdlGAkt {

namespace {

// The row of a stretch without a neighbour.
constexpr int kNoNeighbour = -1;

using Place = std::pair<double, double>;

void tell(const QString& text)
{
    app().prompts().message(text, Init::AppTitle());
}

// The starts and outer points listed by the boundary vertex they start at: a start at no
// vertex gives no entry, one at a vertex the boundary passes twice gives two.
void listInBoundaryOrder(State& state, const SheetState& sheet)
{
    // A start matches a vertex only when both coordinates are equal as doubles.
    std::multimap<Place, size_t> byStart;
    for (size_t k = 0; k < state.smegTable.size(); ++k)
        byStart.emplace(Place{state.smegTable[k].startX, state.smegTable[k].startY}, k);
    // All four lists are rebuilt from empty, so they stay the same length.
    for (auto* list : {&state.smegPntX, &state.smegPntY, &state.smegDirX, &state.smegDirY}) list->clear();
    for (size_t j = 0; j < sheet.koorX.size(); ++j) {
        // A vertex that occurs twice in koorX/koorY lists the same starts twice.
        const auto [first, last] = byStart.equal_range(Place{sheet.koorX[j], sheet.koorY[j]});
        for (auto it = first; it != last; ++it) {
            const clsAdjacency::Stretch& stretch = state.smegTable[it->second];
            state.smegPntX.push_back(stretch.startX);
            state.smegPntY.push_back(stretch.startY);
            state.smegDirX.push_back(stretch.outerX);
            state.smegDirY.push_back(stretch.outerY);
        }
    }
}

// One row per boundary vertex that starts a stretch: the vertex index when a neighbour
// starts there, kNoNeighbour otherwise; one row of kNoNeighbour when none does.
std::vector<int> rowList(const State& state, const SheetState& sheet)
{
    std::set<Place> starts;
    for (size_t l = 0; l < state.smegPntX.size(); ++l) starts.emplace(state.smegPntX[l], state.smegPntY[l]);
    const std::set<int> withNeighbour(state.smegOrder.begin(), state.smegOrder.end());
    std::vector<int> rows;
    // k counts from 1, in the same way as the vertex numbers held in smegOrder.
    for (int k = 1; k <= sheet.koorCount; ++k)
        if (starts.contains(Place{sheet.koorX[size_t(k - 1)], sheet.koorY[size_t(k - 1)]}))
            rows.push_back(withNeighbour.contains(k) ? k : kNoNeighbour);
    // A boundary with no start still gets one row, written as a stretch without a neighbour.
    if (rows.empty()) rows.push_back(kNoNeighbour);
    return rows;
}

void writeRows(const State& state, SheetState& sheet, const std::vector<int>& rows)
{
    sheet.smegRowsLast = static_cast<int>(rows.size());
    sheet.smegRowText.assign(rows.size(), QString());
    size_t withNeighbour = 0;
    for (size_t m = 0; m < rows.size(); ++m)
        sheet.smegRowText[m] = rows[m] == kNoNeighbour
                                   ? UndeterminedRowText()
                                   : NeighbourRowText(state.smegNeighbour.at(withNeighbour++));
}

}  // namespace

SmegFound DefineSmegNoDraw(bool tellEach)
{
    State& state = gakt();
    SheetState& sheet = app().sheet;
    sheet.smegRowsLast = 0;
    SmegFound found;
    try {
        RunCalculator();
        SortIndex(state.smegOrder, state.smegPerm);
        // The reordering lets writeRows read the neighbours in row order.
        ReorderByIndex(state.smegNeighbour, state.smegPerm);
        listInBoundaryOrder(state, sheet);
        const std::vector<int> rows = rowList(state, sheet);
        // Exactly one stretch counts as "no neighbour found".
        found.noNeighbour = state.smegTable.size() == 1;
        if (found.noNeighbour && tellEach)
            tell(QStringLiteral("Для данного участка смежники не найдены\nнажмите ОК и укажите смежника вручную"));
        writeRows(state, sheet, rows);
    } catch (const std::exception& failure) {
        // Reset again because writeRows sets the count before a neighbour's text can throw.
        sheet.smegRowsLast = 0;
        const QString failed = QStringLiteral("Ошибка в модуле DefineSmeg");
        if (tellEach) tell(failed);
        const QString reason = QString::fromUtf8(failure.what());
        // An exception without text is reported with the general message.
        found.failure = reason.isEmpty() ? failed : reason;
    }
    return found;
}

}  // namespace mdlGAkt
