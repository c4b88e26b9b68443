#pragma once

#include <QString>
#include <memory>

class mDocument;
class mOwner;
class mPolygon;
class mProj;

// The first parcel and the first owner that a document links, as the table writers take
// them (one row per document; further parcels and co-owners are not written). Where one
// cannot be had, the reason is given for the user.
class DocumentFirstLinks {
public:
    DocumentFirstLinks(const mProj& project, const mDocument& document);

    // Why the document cannot give a row at all: it links no parcel or no owner. Empty
    // when it links both.
    QString missingLink() const;
    // The first linked parcel; null, with the reason, when the project has no such parcel.
    std::shared_ptr<mPolygon> parcel(QString& reason) const;
    std::shared_ptr<mOwner> owner(QString& reason) const;

private:
    const mProj& m_project;
    const mDocument& m_document;
};
