#include "cad/stateact/GAktState.h"

#include "app/AppState.h"

// Defined here, above the application state, which holds the state act's state without
// knowing it.
mdlGAkt::State& AppState::gakt()
{
    if (!m_gakt) m_gakt = std::make_shared<mdlGAkt::State>();
    return *m_gakt;
}
