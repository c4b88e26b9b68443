/*
 * Gives each test its own AppState, with a fixed clock and version, and puts the replaced state
 * back afterwards.
 */
#include "support/FreshApp.h"

void FreshApp::SetUp()
{
    auto state = std::make_unique<AppState>();
    state->clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); };
    state->version = {1, 2, 3};
    state->setPrompts(&prompts);
    state->setUserDataFolder(userFolder.path());
    // install() returns the state it replaced, which TearDown reinstalls.
    m_previous = AppState::install(std::move(state));
}

void FreshApp::TearDown()
{
    AppState::install(std::move(m_previous));
}
