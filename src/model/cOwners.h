#pragma once

#include "model/KeyedCollection.h"
#include "model/mOwner.h"

// The project's owners, keyed "O_00001" and on. Add links the owner to the project that
// owns the collection; its blocks are made in that project's document when asked for.
// Remove of a key that is not there fails.
class cOwners : public KeyedCollection<mOwner, &mOwner::Vl_ID> {
public:
    cOwners() : KeyedCollection(QStringLiteral("O_"), OnMissing::Fail) {}

protected:
    void added(mOwner& element) override;
};
