#include "model/cPolygons.h"

#include "app/AppState.h"

void cPolygons::added(mPolygon& element)
{
    element.setLinkProj(app().curProj);
}

void cPolygons::removed(mPolygon& element)
{
    element.setLinkProj(nullptr);
}
