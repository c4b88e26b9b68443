#pragma once

#include <QString>
#include <memory>

#include "model/mOwner.h"
#include "model/mProj.h"
#include "support/ProjectFixture.h"

// A current project with one owner made the way the IN4 reader makes it.
class OwnerFixture : public ProjectFixture {
protected:
    void SetUp() override;

    // The element's markup, children and texts included.
    static QString markup(XmlElem element);
    // Text of the first element that path selects in the owner's ProprietorInfo.
    QString at(const QString& path) const;

    std::shared_ptr<mOwner> owner;
};
