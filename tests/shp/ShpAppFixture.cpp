/*
 * Prepares a fresh application for shapefile tests with file IO, a project collection, the
 * temporary folder as its path and every visibility flag on, recording refreshes by name in views.
 */
#include "ShpAppFixture.h"

#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"

void ShpAppFixture::SetUp()
{
    FreshApp::SetUp();
    AppState& state = app();
    state.ioFiles = std::make_unique<mIOfile>();
    state.colProjs = std::make_unique<cProjs>();
    state.settings.pathFolder = folder.path() + QLatin1Char('/');
    state.flagFilling = true;
    state.flagPolyVisible = state.flagOwnVisible = state.flagPlanVisible = true;
    state.hooks.refreshParcelNavigator = [this] { views << QStringLiteral("parcels"); };
    state.hooks.refreshOwnerNavigator = [this] { views << QStringLiteral("owners"); };
    state.hooks.zoomPlanAll = [this] { views << QStringLiteral("zoom"); };
}

void ShpAppFixture::TearDown()
{
    // The current project is released before the project collection, and both before the base
    // teardown.
    app().curProj.reset();
    app().colProjs.reset();
    FreshApp::TearDown();
}

QStringList ShpAppFixture::messages() const
{
    QStringList texts;
    for (const auto& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
    return texts;
}
