#pragma once

#include <QStringList>

class mProj;

// Checks of a project's links, one line per finding; empty when all is well.
namespace ProjectConsistency {

// Keys one object holds of another (a document's parcels and owners, a parcel's land uses
// and document, an owner's document, a land use's parcel) that name no object of the project.
QStringList danglingKeys(const mProj& project);

// Links held on one side only: a document listing a parcel or owner whose LinkDoc names
// another document or none, an object whose LinkDoc names a document that does not list
// it, a parcel listing a land use that names another parcel.
QStringList oneSidedLinks(const mProj& project);

}  // namespace ProjectConsistency

// gtest assertion: no dangling key and no one-sided link.
#define EXPECT_CONSISTENT(project)                                                  \
    do {                                                                            \
        EXPECT_EQ(ProjectConsistency::danglingKeys(project), QStringList());       \
        EXPECT_EQ(ProjectConsistency::oneSidedLinks(project), QStringList());      \
    } while (false)
