#include "model/cSmejnik.h"

#include "app/AppState.h"

void cSmejnik::added(mSmejnik& element)
{
    element.setLinkProj(app().curProj);
}

void cSmejnik::removed(mSmejnik& element)
{
    element.setLinkProj(nullptr);
}
