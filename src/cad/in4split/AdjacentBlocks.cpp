/*
 * Writes the NB blocks of one split file by walking the boundary that the determination left in
 * the sheet state (koorX, koorY). The walk starts at the vertex whose place matches the first
 * change, opens a block at each change's start and closes it at the next. takeChanges reads the
 * outer points from gakt() and the row names from app().sheet. boundaryOf gives each place the
 * parcel's point there, else a pool point. visit, open and close share m_line, m_change and
 * m_name, and write resets all three. Places are strings formatted with the okrCoord mask, so two
 * coordinates that print alike are one place.
 */
#include "cad/in4split/AdjacentBlocks.h"

#include <algorithm>
#include <stdexcept>

#include "app/AppState.h"
#include "cad/stateact/GAktState.h"
#include "formats/in4/In4TextSink.h"
#include "formats/in4/SavingIn4.h"
#include "model/In4Record.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {
// Key of the outer-point lines, which carry no point of the project.
const QString kOuterKey = QStringLiteral("0000");
}

// The mask is read once here, and every place and outer line of this object uses it.
AdjacentBlocks::AdjacentBlocks(const SavingIn4& writer, const mProj& project)
    : m_writer(writer)
    , m_project(project)
    , m_mask(project.context().modelSettings().okrCoord)
{
}

void AdjacentBlocks::write(In4TextSink& out, const mPolygon& parcel)
{
    // Taken again on each call, because the determination's state changes from one document to the
    // next.
    takeChanges();
    if (m_changes.empty() || m_names.isEmpty()) return;
    const std::vector<Vertex> boundary = boundaryOf(parcel);
    // The walk begins at the vertex of the first change; when no vertex has that place, nothing is
    // written for the parcel.
    const auto start = std::find_if(boundary.begin(), boundary.end(),
                                    [&](const Vertex& v) { return v.place == m_changes.front().place; });
    if (start == boundary.end()) return;
    m_out = &out;
    m_line = 0;
    m_change = 0;
    m_name = 0;
    // Visits every vertex once, wrapping round; with 5 vertices and first = 3 the order is 3, 4,
    // 0, 1, 2.
    const size_t first = size_t(start - boundary.begin());
    for (size_t s = 0; s < boundary.size(); ++s) visit(boundary[(first + s) % boundary.size()]);
    // The last stretch ends where the first began, so the start vertex is written again and the
    // last block is closed with the first change's outer point.
    vertexLine(*start);
    outerLine(m_changes.front(), true);
}

QString AdjacentBlocks::placeOf(double x, double y) const
{
    // A place is "x;y", each coordinate formatted with the mask.
    return VbNumber::Format(x, m_mask) + u';' + VbNumber::Format(y, m_mask);
}

// The stretches' starts with their outer points, and the rows' names, as the determination
// left them.
void AdjacentBlocks::takeChanges()
{
    const mdlGAkt::State& state = gakt();
    const SheetState& sheet = app().sheet;
    m_changes.clear();
    // One change per entry of smegPntX; the entry's smegDir values become its outer point.
    for (size_t i = 0; i < state.smegPntX.size(); ++i)
        m_changes.push_back({placeOf(state.smegPntX[i], state.smegPntY[i]), state.smegDirX[i], state.smegDirY[i]});
    const auto rows = sheet.smegRowText.begin();
    // Names are the first smegRowsLast rows, clamped to 0 through the list's size, so a negative
    // count gives no names and a count that is too large gives every row.
    m_names = QStringList(rows, rows + std::clamp<qsizetype>(sheet.smegRowsLast, 0, qsizetype(sheet.smegRowText.size())));
}

std::vector<AdjacentBlocks::Vertex> AdjacentBlocks::boundaryOf(const mPolygon& parcel)
{
    QHash<QString, const mPoint*> own;
    for (const QString& key : parcel.ColMetric)
        if (const auto point = m_project.colPoints.Item_ID(key)) own.insert(placeOf(point->X_Full(), point->Y_Full()), point.get());
    const SheetState& sheet = app().sheet;
    std::vector<Vertex> boundary;
    // The boundary has koorCount vertices, in the sheet's order.
    for (int k = 0; k < sheet.koorCount; ++k) {
        Vertex vertex{placeOf(sheet.koorX[size_t(k)], sheet.koorY[size_t(k)])};
        vertex.point = own.value(vertex.place, nullptr);
        // Inserted vertices fall back to the pool; this can throw.
        if (!vertex.point) vertex.point = poolPointAt(vertex.place);
        boundary.push_back(vertex);
    }
    return boundary;
}

const mPoint* AdjacentBlocks::poolPointAt(const QString& place)
{
    // Built once per object, on first need, and kept for every later document.
    if (m_poolPlaces.isEmpty()) {
        for (const auto& point : m_project.colPoints) {
            const QString pointPlace = placeOf(point->X_Full(), point->Y_Full());
            // The first point at a place wins; later ones do not replace it.
            if (!m_poolPlaces.contains(pointPlace)) m_poolPlaces.insert(pointPlace, point.get());
        }
    }
    const mPoint* point = m_poolPlaces.value(place, nullptr);
    if (!point) throw std::runtime_error((QStringLiteral("нет точки в вершине границы ") + place).toStdString());
    return point;
}

// The vertex that starts the change looked for closes the open block and opens the next.
void AdjacentBlocks::visit(const Vertex& vertex)
{
    if (vertex.place != m_changes[m_change].place) {
        vertexLine(vertex);
        return;
    }
    // m_line is 0 only before the first block, so the first change opens a block without closing
    // one; later, the vertex ends one block and also starts the next.
    if (m_line > 0) {
        vertexLine(vertex);
        close();
    }
    open(vertex);
}

void AdjacentBlocks::open(const Vertex& vertex)
{
    m_out->line(QStringLiteral("NB,"));
    // The name is read before the increment, while the holder's number uses the incremented value,
    // so blocks are numbered from 1; a block past the last row gets an empty name.
    const QString name = m_names.value(m_name++);
    m_out->name(In4EmptyForms::Holder::Neighbour, QStringLiteral("смежник %1").arg(m_name));
    m_out->record(In4EmptyForms::record(In4EmptyForms::Section::NB, "NM"),
                  [&name] { return In4Record::textRecord(name, 0); });
    // The first line of the block (number 1) is the outer point of the change being opened.
    outerLine(m_changes[m_change], false);
    vertexLine(vertex);
    const size_t last = m_changes.size() - 1;
    if (m_change == last) return;
    const bool repeated = m_changes[m_change + 1].place == m_changes[m_change].place;
    // A repeated start is skipped along with its twin: for places A, A, B, opening at change 0
    // moves on to change 2. The clamp keeps m_change on the last change.
    m_change = std::min(m_change + (repeated ? 2 : 1), last);
}

void AdjacentBlocks::close()
{
    // By now m_change is the next change, so the block closes on the outer point of the next
    // start.
    outerLine(m_changes[m_change], true);
    // Resetting the counter makes the next block number its lines from 1 again.
    m_line = 0;
}

void AdjacentBlocks::vertexLine(const Vertex& vertex)
{
    // Line numbers rise by one with each line of the block, after its outer line.
    m_writer.writePoint(*m_out, m_project, In4EmptyForms::Holder::Neighbour, ++m_line, *vertex.point, false);
}

void AdjacentBlocks::outerLine(const Change& change, bool last)
{
    m_out->point(In4EmptyForms::Holder::Neighbour, ++m_line, {kOuterKey, change.outerY, change.outerX}, m_mask, last);
}
