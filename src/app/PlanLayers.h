#pragma once

// The layers of the plan that can be switched off, all off at the start; the plan window
// switches the parcels on whenever it opens. Point markers do not depend on pnt, only
// their names.
struct PlanLayers {
    bool kv = false;   // the quarter outline
    bool dil = false;  // parcels
    bool ug = false;   // land uses
    bool rs = false;   // restrictions
    bool sl = false;   // leases and subleases
    bool sm = false;   // adjacent parcels
    bool pnt = false;  // point names
    bool rst = false;  // rasters
};
