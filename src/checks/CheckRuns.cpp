#include "checks/CheckRuns.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"

namespace CheckRuns {

namespace {

template <class Collection, class Object>
void testEach(const Collection& collection, void (Object::*test)())
{
    for (const auto& object : collection) ((*object).*test)();
}

}  // namespace

void in4(mProj& project)
{
    testEach(project.colPolygons, &mPolygon::SemantikTest);
    testEach(project.colOwners, &mOwner::SemantikTest);
    testEach(project.colDocuments, &mDocument::SemantikTest);
    testEach(project.colUgodies, &mUgodie::SemantikTest);
    testEach(project.colSmejnik, &mSmejnik::SemantikTest);
}

void xml(mProj& project)
{
    project.SemantikTestXML();
    testEach(project.colDocuments, &mDocument::SemantikTestXML);
    testEach(project.colOwners, &mOwner::SemantikTestXML);
    testEach(project.colPolygons, &mPolygon::SemantikTestXML);
    testEach(project.colUgodies, &mUgodie::SemantikTestXML);
    testEach(project.colSmejnik, &mSmejnik::SemantikTestXML);
}

}  // namespace CheckRuns
