#include "model/cOwners.h"

#include "model/mProj.h"

void cOwners::added(mOwner& element)
{
    element.setLinkProj(mProj::sharedOf(linkProj));
}
