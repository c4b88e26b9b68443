#include "office/RegCardState.h"

#include "app/AppState.h"

// Defined here, above the application state, which holds the card's state without knowing it.
mdlRegCard::State& AppState::regCard()
{
    if (!m_regCard) m_regCard = std::make_shared<mdlRegCard::State>();
    return *m_regCard;
}
