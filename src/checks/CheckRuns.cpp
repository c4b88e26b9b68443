/*
 * Runs a check method over each object of a project's collections, one collection after another,
 * and advances one shared progress count per object; the total is fixed before the first test, and
 * every object tested adds one step toward it.
 */
#include "checks/CheckRuns.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/ui/ProgressCount.h"

namespace CheckRuns {

namespace {

qint64 objectsChecked(const mProj& project)
{
    // The total for the count covers the five collections both runs walk; the quarter check of the
    // XML run is not among them.
    return project.colPolygons.Count() + project.colOwners.Count() + project.colDocuments.Count() +
           project.colUgodies.Count() + project.colSmejnik.Count();
}

template <class Collection, class Object>
void testEach(const Collection& collection, void (Object::*test)(), ProgressCount& count)
{
    // Elements are dereferenced before the member call, so the collection holds pointers or
    // pointer-like handles; itemDone follows each test.
    for (const auto& object : collection) {
        ((*object).*test)();
        count.itemDone();
    }
}

}  // namespace

void in4(mProj& project, const ProgressReport& progress)
{
    ProgressCount count(objectsChecked(project), progress);
    testEach(project.colPolygons, &mPolygon::SemantikTest, count);
    testEach(project.colOwners, &mOwner::SemantikTest, count);
    testEach(project.colDocuments, &mDocument::SemantikTest, count);
    testEach(project.colUgodies, &mUgodie::SemantikTest, count);
    testEach(project.colSmejnik, &mSmejnik::SemantikTest, count);
}

void xml(mProj& project, const ProgressReport& progress)
{
    ProgressCount count(objectsChecked(project), progress);
    project.SemantikTestXML();
    testEach(project.colDocuments, &mDocument::SemantikTestXML, count);
    testEach(project.colOwners, &mOwner::SemantikTestXML, count);
    testEach(project.colPolygons, &mPolygon::SemantikTestXML, count);
    testEach(project.colUgodies, &mUgodie::SemantikTestXML, count);
    testEach(project.colSmejnik, &mSmejnik::SemantikTestXML, count);
}

}  // namespace CheckRuns
