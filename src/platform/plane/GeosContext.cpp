/*
 * Wraps a GEOS reentrant handle whose notices and errors are silenced, and builds polygons and
 * prepared geometries with it. ofThisThread gives each thread its own context, because a GEOS
 * handle is not to be shared between threads. The handle is finished when that thread's context is
 * destroyed.
 */
#include "platform/plane/GeosContext.h"

#include <algorithm>
#include <vector>

namespace {

// Dropping messages keeps GEOS from printing, so failures show only as null results.
void quiet(const char* /*message*/, void* /*data*/) {}

}  // namespace

GeosContext::GeosContext() : m_handle(GEOS_init_r())
{
    GEOSContext_setNoticeMessageHandler_r(m_handle, quiet, nullptr);
    GEOSContext_setErrorMessageHandler_r(m_handle, quiet, nullptr);
}

GeosContext::~GeosContext()
{
    GEOS_finish_r(m_handle);
}

const GeosContext& GeosContext::ofThisThread()
{
    static thread_local const GeosContext context;
    return context;
}

// GEOS copies the coordinates into a sequence of its own: a closed ring is handed over as it
// is, an open one closed in a copy sized once.
GeosContext::Geometry GeosContext::polygon(std::span<const double> x, std::span<const double> y) const
{
    // Coordinates beyond the shorter span are ignored.
    const std::size_t count = std::min(x.size(), y.size());
    if (count == 0) return own(nullptr);
    GEOSCoordSequence* sequence = nullptr;
    // The ends are compared exactly, so a ring closed only to within rounding is treated as open
    // and closed again.
    if (x[count - 1] == x[0] && y[count - 1] == y[0]) {
        sequence = GEOSCoordSeq_copyFromArrays_r(m_handle, x.data(), y.data(), nullptr, nullptr, count);
    } else {
        std::vector<double> east, north;
        east.reserve(count + 1);
        north.reserve(count + 1);
        east.assign(x.begin(), x.begin() + std::ptrdiff_t(count));
        north.assign(y.begin(), y.begin() + std::ptrdiff_t(count));
        // Four corners A B C D become A B C D A, which is five coordinates.
        east.push_back(x[0]);
        north.push_back(y[0]);
        sequence = GEOSCoordSeq_copyFromArrays_r(m_handle, east.data(), north.data(), nullptr, nullptr, count + 1);
    }
    // The ring takes over the sequence and the polygon takes over the ring, so neither is freed by
    // hand here.
    GEOSGeometry* shell = sequence ? GEOSGeom_createLinearRing_r(m_handle, sequence) : nullptr;
    return own(shell ? GEOSGeom_createPolygon_r(m_handle, shell, nullptr, 0) : nullptr);
}

GeosContext::Prepared GeosContext::prepare(const GEOSGeometry& geometry) const
{
    // The handle goes with the prepared geometry so that it is destroyed through the same context.
    return Prepared(GEOSPrepare_r(m_handle, &geometry), {m_handle});
}
