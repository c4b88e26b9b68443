#include "cad/stateact/GAktState.h"

#include "app/AppState.h"

// Defined here, above the application state, which holds the state act's state without
// knowing it.
mdlGAkt::State& gakt()
{
    return app().feature<mdlGAkt::State>([] { return std::make_shared<mdlGAkt::State>(); });
}
