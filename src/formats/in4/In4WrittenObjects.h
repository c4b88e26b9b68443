#pragma once

#include <QString>

#include "formats/WrittenObjects.h"

class mDocument;
class mOwner;
class mPolygon;
class mProj;

// The documents, owners and parcels whose values the parcel records of IN4 texts carried,
// noted as each record is written, and those of a project that none carried. IN4 has no
// record of its own for a document or an owner: their values travel in the records of the
// document's parcels, and a parcel is written only as a parcel of a document. So a document
// without parcels, an owner in no document or only in such a one, and a parcel in no
// document are left out of the text while the project still holds them; the save names
// each, so that it never tells of success while an object the tree shows is dropped.
class In4WrittenObjects : public WrittenObjects {
public:
    // A parcel record of the document's parcel, with the owner's values (none: a record
    // with empty owner fields).
    void noteRecord(const mDocument& document, const mPolygon& parcel, const mOwner* owner);
    // A record that carries the joined values of the document's co-owners.
    void noteCoOwners(const mDocument& document);

    // The warning that names the objects of the project no record carried, documents first,
    // then owners and parcels, with where the texts went ("в файл …"); empty when every
    // object was written.
    QString warning(const mProj& project, const QString& written) const;
};
