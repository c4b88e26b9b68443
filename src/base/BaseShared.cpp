// The base's part of the application state: the shared base manager and record sets.
#include "app/AppState.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/clsXmlSet.h"

clsMenBase& AppState::menBase()
{
    if (!m_menBase) m_menBase = std::make_shared<clsMenBase>();
    return *m_menBase;
}

clsIn4Set& AppState::in4Set()
{
    if (!m_in4Set) m_in4Set = std::make_shared<clsIn4Set>();
    return *m_in4Set;
}

clsXmlSet& AppState::xmlSet()
{
    if (!m_xmlSet) m_xmlSet = std::make_shared<clsXmlSet>();
    return *m_xmlSet;
}
