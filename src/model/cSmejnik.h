#pragma once

#include "model/KeyedCollection.h"
#include "model/mSmejnik.h"

// The project's adjacent parcels, keyed "S_00001" and on. Add links to the owning
// project; Remove clears the link and ignores a key that is not there. smj_up and
// smj_dwn move an adjacent parcel one place in the list.
class cSmejnik : public KeyedCollection<mSmejnik, &mSmejnik::Smj_ID> {
public:
    cSmejnik() : KeyedCollection(QStringLiteral("S_"), OnMissing::Ignore) {}

    void smj_up(const QString& key) { moveUp(key); }
    void smj_dwn(const QString& key) { moveDown(key); }

protected:
    void added(mSmejnik& element) override;
    void removed(mSmejnik& element) override;
};
