#pragma once

#include "tree/TreeSelection.h"

// Bringing the windows up to date after an edit of the project: the object tree through
// its controller, the navigators and the plan through the shell hooks (each only while
// its window is open; an unset hook is skipped).
namespace EditRefresh {

enum Part : unsigned {
    Tree = 1,         // the object tree of the main window
    Parcels = 2,      // the parcel navigator
    Owners = 4,       // the owner navigator
    Plan = 8,         // the plan is redrawn
    PlanZoomAll = 16, // the plan shows all data
    Windows = Tree | Parcels | Owners | Plan,
};

// Marks the current project modified and refreshes the parts named.
void changed(unsigned parts);
// Refreshes the parts named, leaving the modified state alone.
void refresh(unsigned parts);
// The object tree's selected node, its parent and the multi-selection.
TreeSelection selection();

}  // namespace EditRefresh
