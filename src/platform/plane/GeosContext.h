#pragma once

// Only GEOS's reentrant interface: every call names the context it runs in.
#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>
#include <span>

// One context of GEOS, the geometry engine GDAL asks its questions of, and the geometries
// made in it, freed through it. The context is quiet: what GEOS cannot do shows in the
// results of its calls, never on the console. Include this header only where GEOS is used.
class GeosContext {
public:
    struct GeometryFree {
        GEOSContextHandle_t handle;
        void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(handle, geometry); }
    };
    struct PreparedFree {
        GEOSContextHandle_t handle;
        void operator()(const GEOSPreparedGeometry* prepared) const { GEOSPreparedGeom_destroy_r(handle, prepared); }
    };
    using Geometry = std::unique_ptr<GEOSGeometry, GeometryFree>;
    using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedFree>;

    GeosContext();
    ~GeosContext();
    // The calling thread's own context, made at its first use and finished with the thread:
    // making a context costs more than asking it about a parcel's ring, and questions that
    // come one ring at a time (an import's every record) need no more than one.
    static const GeosContext& ofThisThread();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return m_handle; }
    // Takes a geometry GEOS made in this context; null stays null.
    Geometry own(GEOSGeometry* geometry) const { return Geometry(geometry, {m_handle}); }
    // The ring of eastings x and northings y as a polygon without holes, closed when its last
    // vertex does not repeat its first; null when GEOS makes none of it (fewer than three
    // vertices).
    Geometry polygon(std::span<const double> x, std::span<const double> y) const;
    // The geometry with indexes that answer many questions about it quickly; it must outlive
    // what is made of it.
    Prepared prepare(const GEOSGeometry& geometry) const;

private:
    GEOSContextHandle_t m_handle;
};
