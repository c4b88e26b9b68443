#pragma once

#include "model/KeyedCollection.h"
#include "model/mDocument.h"

// The project's documents, keyed "D_00001" and on. Add sets the executor fields of the
// technical documentation from the settings NazvOrganiz and Ispoln of the owning
// project's context; a document gets no project link. Remove of a key that is not there
// fails.
class cDocuments : public KeyedCollection<mDocument, &mDocument::Doc_ID> {
public:
    cDocuments() : KeyedCollection(QStringLiteral("D_"), OnMissing::Fail) {}

protected:
    void added(mDocument& element) override;
};
