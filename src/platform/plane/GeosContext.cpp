#include "platform/plane/GeosContext.h"

#include <algorithm>
#include <vector>

namespace {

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

GeosContext::Geometry GeosContext::polygon(std::span<const double> x, std::span<const double> y) const
{
    std::vector<double> east(x.begin(), x.begin() + std::ptrdiff_t(std::min(x.size(), y.size())));
    std::vector<double> north(y.begin(), y.begin() + std::ptrdiff_t(east.size()));
    if (east.empty()) return own(nullptr);
    if (east.back() != east.front() || north.back() != north.front()) {
        east.push_back(east.front());
        north.push_back(north.front());
    }
    GEOSCoordSequence* sequence =
        GEOSCoordSeq_copyFromArrays_r(m_handle, east.data(), north.data(), nullptr, nullptr, east.size());
    GEOSGeometry* shell = sequence ? GEOSGeom_createLinearRing_r(m_handle, sequence) : nullptr;
    return own(shell ? GEOSGeom_createPolygon_r(m_handle, shell, nullptr, 0) : nullptr);
}

GeosContext::Prepared GeosContext::prepare(const GEOSGeometry& geometry) const
{
    return Prepared(GEOSPrepare_r(m_handle, &geometry), {m_handle});
}
