#include "checks/CheckRuns.h"

#include "model/mProj.h"

namespace CheckRuns {

namespace {

template <class Collection>
void testEach(const Collection& collection)
{
    for (const auto& object : collection) object->SemantikTest();
}

}  // namespace

void in4(mProj& project)
{
    testEach(project.colPolygons);
    testEach(project.colOwners);
    testEach(project.colDocuments);
    testEach(project.colUgodies);
    testEach(project.colSmejnik);
}

void xml(mProj& project)
{
    project.SemantikTestXML();
}

}  // namespace CheckRuns
