/*
 * Connects the fixture's recorders, scripted input and fixed text measurer to the fresh
 * application's CAD.
 */
#include "CadFixture.h"

#include "platform/drawing/CadApplication.h"

void CadFixture::SetUp()
{
    FreshApp::SetUp();
    app().setWaitWindow(&wait);
    app().setWindows(&windows);
    app().cadHost().setInput(&input);
    app().cadHost().setTextMeasurer(std::make_shared<FixedTextMeasurer>());
}
