#include "model/cUgodies.h"

#include "model/mProj.h"

void cUgodies::added(mUgodie& element)
{
    element.setLinkProj(mProj::sharedOf(linkProj));
}

void cUgodies::removed(mUgodie& element)
{
    element.setLinkProj(nullptr);
}
