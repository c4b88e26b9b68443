// The base's part of the application state: the shared base manager and record sets.
#include "base/BaseShared.h"

#include "app/AppState.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/clsXmlSet.h"

clsMenBase& menBase()
{
    return app().feature<clsMenBase>([] { return std::make_shared<clsMenBase>(); });
}

clsIn4Set& in4Set()
{
    return app().feature<clsIn4Set>([] { return std::make_shared<clsIn4Set>(); });
}

clsXmlSet& xmlSet()
{
    return app().feature<clsXmlSet>([] { return std::make_shared<clsXmlSet>(); });
}
