#pragma once

#include "model/KeyedCollection.h"
#include "model/mUgodie.h"

// All land uses, leases, subleases and restrictions of the project, keyed "U_00001"
// and on. Add always makes a new land use, under the given key or, when the key is
// empty, a fresh one, and links it to the owning project; Remove clears the link and
// ignores a key that is not there. ug_up and ug_dwn move a land use one place in the
// project-wide list.
class cUgodies : public KeyedCollection<mUgodie, &mUgodie::Ug_ID> {
public:
    cUgodies() : KeyedCollection(QStringLiteral("U_"), OnMissing::Ignore) {}

    Element Add(const QString& key = QString()) { return KeyedCollection::Add(key); }

    void ug_up(const QString& key) { moveUp(key); }
    void ug_dwn(const QString& key) { moveDown(key); }

protected:
    void added(mUgodie& element) override;
    void removed(mUgodie& element) override;
};
