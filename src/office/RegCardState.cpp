#include "office/RegCardState.h"

#include "app/AppState.h"

// Defined here, above the application state, which holds the card's state without knowing it.
mdlRegCard::State& regCard()
{
    return app().feature<mdlRegCard::State>([] { return std::make_shared<mdlRegCard::State>(); });
}
