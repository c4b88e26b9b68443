#include "model/cSmejnik.h"

#include "model/mProj.h"

void cSmejnik::added(mSmejnik& element)
{
    element.setLinkProj(mProj::sharedOf(linkProj));
}

void cSmejnik::removed(mSmejnik& element)
{
    element.setLinkProj(nullptr);
}
