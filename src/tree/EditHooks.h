#pragma once

#include <functional>

#include "tree/TreeSelection.h"

// The windows an edit of the project brings up to date. The object tree is reached through
// its controller; the navigators and the plan set their hooks when they are made, and an
// unset hook is skipped.
struct EditHooks {
    enum Part : unsigned {
        Tree = 1,         // the object tree of the main window
        Parcels = 2,      // the parcel navigator, while it is loaded
        Owners = 4,       // the owner navigator, while it is loaded
        Plan = 8,         // the plan is redrawn, while it is open
        PlanZoomAll = 16, // the plan shows all data, while it is open
        Windows = Tree | Parcels | Owners | Plan,
    };

    std::function<void()> refreshParcels;
    std::function<void()> refreshOwners;
    std::function<void()> redrawPlan;
    std::function<void()> zoomAllPlan;

    // Marks the current project modified and refreshes the parts named.
    void changed(unsigned parts) const;
    // Refreshes the parts named, leaving the modified state alone.
    void refresh(unsigned parts) const;
    // The object tree's selected node, its parent and the multi-selection.
    static TreeSelection selection();
};
