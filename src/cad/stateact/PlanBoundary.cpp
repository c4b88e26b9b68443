#include "cad/stateact/PlanBoundary.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

#include "app/AppState.h"
#include "cad/stateact/AdjacencyRun.h"
#include "cad/stateact/GAktState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/MaskRound.h"

namespace mdlGAkt {

namespace {

// The calculator's boundary as one vertex list.
struct Vertices {
    std::vector<double> x;
    std::vector<double> y;

    size_t size() const { return x.size(); }
    bool same(size_t i, double px, double py) const { return x[i] == px && y[i] == py; }
    bool operator==(const Vertices&) const = default;
};

// The calculator's stretches, in its boundary order, each with the number of its start in
// that boundary and its neighbour.
std::vector<PlanStretch> calculatorStretches(const State& state, const Vertices& boundary)
{
    QHash<int, int> neighbourAt;
    for (size_t i = 0; i < state.smegOrder.size(); ++i)
        neighbourAt.insert(state.smegOrder[i], state.smegNeighbour.at(i));
    std::vector<PlanStretch> stretches;
    size_t cursor = 0;
    for (const clsAdjacency::Stretch& s : state.smegTable) {
        while (cursor < boundary.size() && !boundary.same(cursor, s.startX, s.startY)) ++cursor;
        if (cursor == boundary.size()) throw std::out_of_range("Начало смежества не на границе участка");
        const int start = static_cast<int>(++cursor);
        stretches.push_back({start, s.startX, s.startY, s.outerX, s.outerY, neighbourAt.value(start, 0)});
    }
    return stretches;
}

// The parcel's vertices in stored order, rounded as the gathering rounded them; a key
// naming no point is passed over there and here.
Vertices storedVertices(const mPolygon& parcel)
{
    const mProj& project = *app().curProj;
    const QString& mask = project.context().modelSettings().okrCoord;
    Vertices stored;
    for (const QString& key : parcel.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        if (!point) continue;
        stored.x.push_back(MaskRound::apply(point->X_Full(), mask));
        stored.y.push_back(MaskRound::apply(point->Y_Full(), mask));
    }
    return stored;
}

// Where the gathered vertices stand in the calculator's boundary, which keeps them in their
// order with the inserted vertices between.
std::vector<size_t> gatheredPositions(const ContourColumn& gathered, const Vertices& boundary)
{
    std::vector<size_t> positions;
    size_t b = 0;
    for (size_t g = 0; g < gathered.x.size(); ++g, ++b) {
        while (b < boundary.size() && !boundary.same(b, gathered.x[g], gathered.y[g])) ++b;
        if (b == boundary.size()) throw std::out_of_range("Вершина участка не на границе");
        positions.push_back(b);
    }
    return positions;
}

// The calculator's boundary walked against its direction from the last gathered vertex:
// each gathered vertex, then the vertices inserted on the side that ends at it, last first.
std::vector<size_t> reversedWalk(const std::vector<size_t>& positions, size_t boundarySize)
{
    const size_t n = positions.size();
    std::vector<size_t> walk;
    walk.reserve(boundarySize);
    for (size_t i = 0; i < n; ++i) {
        const size_t g = n - 1 - i;
        walk.push_back(positions[g]);
        const size_t side = (g + n - 1) % n;
        const size_t end = side + 1 < n ? positions[side + 1] : boundarySize;
        for (size_t b = end; b-- > positions[side] + 1;) walk.push_back(b);
    }
    return walk;
}

// The gathering made the parcel clockwise: its column is the stored order or its reverse.
bool storedRunsAgainst(const State& state, const Vertices& stored)
{
    const ContourColumn& gathered = state.gaKontur->columns.at(static_cast<size_t>(state.smegSubject - 1));
    Vertices column{gathered.x, gathered.y};
    if (stored == column) return false;
    std::reverse(column.x.begin(), column.x.end());
    std::reverse(column.y.begin(), column.y.end());
    if (stored == column) return true;
    throw std::invalid_argument("Участок документа не совпадает с собранным контуром");
}

// The boundary walked against the calculator's direction: a stretch starts where it did and
// borders whom the stretch before it bordered in the calculator's direction.
std::vector<PlanStretch> reverseBoundary(const State& state, Vertices& boundary, std::vector<PlanStretch> stretches)
{
    const ContourColumn& gathered = state.gaKontur->columns.at(static_cast<size_t>(state.smegSubject - 1));
    const std::vector<size_t> walk = reversedWalk(gatheredPositions(gathered, boundary), boundary.size());
    std::vector<int> numberOf(boundary.size());
    Vertices drawn;
    for (size_t j = 0; j < walk.size(); ++j) {
        drawn.x.push_back(boundary.x[walk[j]]);
        drawn.y.push_back(boundary.y[walk[j]]);
        numberOf[walk[j]] = static_cast<int>(j + 1);
    }
    const size_t count = stretches.size();
    std::vector<PlanStretch> reversed = stretches;
    for (size_t k = 0; k < count; ++k) {
        reversed[k].start = numberOf[static_cast<size_t>(stretches[k].start - 1)];
        reversed[k].neighbour = stretches[(k + count - 1) % count].neighbour;
    }
    std::stable_sort(reversed.begin(), reversed.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    boundary = std::move(drawn);
    return reversed;
}

void keepBoundary(SheetState& sheet, Vertices&& boundary)
{
    sheet.koorCount = static_cast<int>(boundary.size());
    sheet.koorX = std::move(boundary.x);
    sheet.koorY = std::move(boundary.y);
    sheet.koorUchX = sheet.koorX;
    sheet.koorUchY = sheet.koorY;
    sheet.koorLen.assign(sheet.koorX.size(), 0.0);
}

}  // namespace

std::vector<PlanStretch> BuildPlanBoundary(BoundaryOrder order)
{
    State& state = gakt();
    SheetState& sheet = app().sheet;
    RunCalculator();
    Vertices boundary{sheet.koorX, sheet.koorY};
    std::vector<PlanStretch> stretches = calculatorStretches(state, boundary);
    if (order == BoundaryOrder::Stored) {
        const std::shared_ptr<mPolygon> parcel = state.gaPolygon.lock();
        if (!parcel) throw std::invalid_argument("Нет участка документа");
        if (storedRunsAgainst(state, storedVertices(*parcel)))
            stretches = reverseBoundary(state, boundary, std::move(stretches));
    }
    keepBoundary(sheet, std::move(boundary));
    return stretches;
}

}  // namespace mdlGAkt
