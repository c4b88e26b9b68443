#include "model/cUgodies.h"

#include "app/AppState.h"

void cUgodies::added(mUgodie& element)
{
    element.setLinkProj(app().curProj);
}

void cUgodies::removed(mUgodie& element)
{
    element.setLinkProj(nullptr);
}
