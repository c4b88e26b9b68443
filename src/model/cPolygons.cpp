#include "model/cPolygons.h"

#include "model/mProj.h"

void cPolygons::added(mPolygon& element)
{
    element.setLinkProj(mProj::sharedOf(linkProj));
}

void cPolygons::removed(mPolygon& element)
{
    element.setLinkProj(nullptr);
}
