/*
 * Finds the neighbours along one parcel's boundary from a table of contour columns. SetKontur
 * keeps an AdjacencyIndex of the table's sides and rebuilds it only for a different table.
 * Calculate checks the subject column, then traceBoundary splits each subject side at the vertices
 * of nearby sides that lie on it. Each resulting piece gets the lowest covering column, or takes
 * the previous piece's when it is too short to decide. divideStretches then starts a new stretch
 * wherever the neighbour changes and records the stretch's corner point and outer point, and for
 * stretches with a neighbour, the neighbour and its 1-based start vertex.
 */
#include "cad/stateact/clsAdjacency.h"

#include <algorithm>
#include <cmath>

#include "cad/stateact/AdjacencyCorner.h"
#include "cad/stateact/AdjacencyIndex.h"
#include "geometry/clsGeomUtil.h"

namespace {

// A side shorter than the tolerance has no neighbour of its own: it takes its predecessor's.
constexpr int kUndecided = -1;
// Room for the rounding of a distance that is exactly the tolerance.
constexpr double kSlack = 1e-9;

struct OnSide {
    double along;     // 0 at the side's start, 1 at its end
    double distance;  // from the side
};

OnSide placeOnSide(const PlanePoint& v, const PlanePoint& a, const PlanePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // The projection parameter is left unclamped, so the caller can tell when it falls outside the
    // side, while the distance is measured to the nearest point of the side. With a at (0, 0) and
    // b at (10, 0), the point (5, 2) gives along 0.5 and distance 2, and (12, 0) gives along 1.2
    // and distance 2.
    const double t = squared > 0 ? ((v.x - a.x) * dx + (v.y - a.y) * dy) / squared : 0.0;
    const double clamped = std::clamp(t, 0.0, 1.0);
    return {t, std::hypot(v.x - (a.x + clamped * dx), v.y - (a.y + clamped * dy))};
}

bool near(const PlanePoint& a, const PlanePoint& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance + kSlack;
}

// The vertices of the given sides lying on the side p–q, not at its ends, in order from p,
// one per place.
std::vector<PlanePoint> verticesOnSide(const AdjacencyIndex& index, const std::vector<int>& sides, const PlanePoint& p,
                                       const PlanePoint& q)
{
    const double tolerance = index.tolerance();
    std::vector<std::pair<double, PlanePoint>> found;
    for (int id : sides) {
        for (const PlanePoint& v : {index.side(id).a, index.side(id).b}) {
            const OnSide place = placeOnSide(v, p, q);
            // Only points strictly inside the side and within the tolerance count, and points near
            // either end are dropped because the side already starts and ends there.
            if (place.along <= 0 || place.along >= 1 || place.distance > tolerance + kSlack) continue;
            if (!near(v, p, tolerance) && !near(v, q, tolerance)) found.emplace_back(place.along, v);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<PlanePoint> vertices;
    for (const auto& [along, v] : found)
        if (vertices.empty() || !near(vertices.back(), v, tolerance)) vertices.push_back(v);
    return vertices;
}

// The lowest column of the given sides that covers the side a–b; 0 when none does.
int coveringColumn(const AdjacencyIndex& index, const std::vector<int>& sides, const PlanePoint& a, const PlanePoint& b)
{
    // Both ends of the piece must lie within twice the tolerance of a side for that side to cover
    // it.
    const double reach = 2 * index.tolerance() + kSlack;
    if (near(a, b, index.tolerance())) return kUndecided;
    int lowest = 0;
    for (int id : sides) {
        const auto& side = index.side(id);
        if (placeOnSide(a, side.a, side.b).distance > reach || placeOnSide(b, side.a, side.b).distance > reach)
            continue;
        // Of several covering sides, the one with the lowest column wins; 0 remains when none
        // covers.
        if (lowest == 0 || index.column(id) < lowest) lowest = index.column(id);
    }
    return lowest;
}

// Sides too short to decide take the neighbour of the side before them; with none decided
// there is no neighbour anywhere.
void carryOverShortSides(std::vector<int>& neighbours)
{
    const auto decided = std::find_if(neighbours.begin(), neighbours.end(), [](int n) { return n != kUndecided; });
    if (decided == neighbours.end()) {
        std::fill(neighbours.begin(), neighbours.end(), 0);
        return;
    }
    const size_t n = neighbours.size(), first = static_cast<size_t>(decided - neighbours.begin());
    // The walk starts just after the first decided piece and goes around, so each undecided piece
    // copies a value already set: [-1, 5, -1, -1] becomes [5, 5, 5, 5].
    for (size_t k = 1; k < n; ++k) {
        const size_t i = (first + k) % n;
        if (neighbours[i] == kUndecided) neighbours[i] = neighbours[(i + n - 1) % n];
    }
}

}  // namespace

clsAdjacency::clsAdjacency() = default;
clsAdjacency::~clsAdjacency() = default;

void clsAdjacency::SetKontur(std::shared_ptr<const ContourTable> table)
{
    // A null table drops the index, and Calculate then fails.
    if (!table) {
        m_index.reset();
        return;
    }
    // The index is rebuilt only when the table pointer changes, so repeated calls on the same
    // table reuse it.
    if (!m_index || m_index->table() != table) m_index = std::make_unique<AdjacencyIndex>(std::move(table));
}

void clsAdjacency::Calculate()
{
    // Results are cleared first, so a failed calculation leaves them empty.
    clearResults();
    if (!m_index) throw Failure("контуры участков не собраны");
    const auto& columns = m_index->table()->columns;
    if (m_subject < 1 || m_subject > static_cast<int>(columns.size())) throw Failure("участка нет среди собранных контуров");
    const ContourColumn& subject = columns[static_cast<size_t>(m_subject - 1)];
    if (subject.x.size() < 3 || subject.x.size() != subject.y.size()) throw Failure("у контура участка меньше трёх точек");
    traceBoundary(subject);
    // Starts are vertex numbers that SortIndex later sorts against kIndexLimit as its taken mark,
    // so the boundary must have fewer vertices than that.
    if (m_boundary.x.size() >= kIndexLimit) {
        clearResults();
        throw Failure("у границы участка слишком много вершин");
    }
    divideStretches();
}

void clsAdjacency::clearResults()
{
    m_boundary = {};
    m_sideNeighbours.clear();
    m_neighbours.clear();
    m_table.clear();
    m_starts.clear();
}

void clsAdjacency::traceBoundary(const ContourColumn& subject)
{
    const size_t n = subject.x.size();
    std::vector<int> sides;
    for (size_t j = 0; j < n; ++j) {
        const PlanePoint p{subject.x[j], subject.y[j]}, q{subject.x[(j + 1) % n], subject.y[(j + 1) % n]};
        // Collects into sides the indexed sides near p–q for the subject column; the later steps
        // read only these.
        m_index->near(p, q, m_subject, sides);
        std::vector<PlanePoint> run{p};
        for (const PlanePoint& v : verticesOnSide(*m_index, sides, p, q)) run.push_back(v);
        run.push_back(q);
        // Each piece records its own start vertex only; q becomes the start of the next side's
        // first piece.
        for (size_t i = 0; i + 1 < run.size(); ++i) {
            m_boundary.x.push_back(run[i].x);
            m_boundary.y.push_back(run[i].y);
            m_sideNeighbours.push_back(coveringColumn(*m_index, sides, run[i], run[i + 1]));
        }
    }
    carryOverShortSides(m_sideNeighbours);
}

void clsAdjacency::divideStretches()
{
    const size_t m = m_sideNeighbours.size();
    // The boundary's orientation tells AdjacencyCorner which side is outside.
    const bool clockwise = clsGeomUtil().IsClockwise(m_boundary.x, m_boundary.y);
    std::vector<size_t> starts;
    for (size_t k = 0; k < m; ++k)
        if (m_sideNeighbours[k] != m_sideNeighbours[(k + m - 1) % m]) starts.push_back(k);
    // When the whole boundary has one neighbour, a single stretch starts at piece 0.
    if (starts.empty()) starts.push_back(0);
    for (size_t k : starts) {
        const AdjacencyCorner corner(*m_index, m_subject, m_boundary, k, clockwise);
        const PlanePoint outer = corner.outerPoint(m_sideNeighbours[k], m_sideNeighbours[(k + m - 1) % m]);
        m_table.push_back({corner.at().x, corner.at().y, outer.x, outer.y});
        // Stretches with no neighbour get a table row but no entry among the neighbours and
        // starts.
        if (m_sideNeighbours[k] == 0) continue;
        m_neighbours.push_back(m_sideNeighbours[k]);
        m_starts.push_back(static_cast<int>(k) + 1);
    }
}
