#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class mOwner;
class mPolygon;
class mProj;
class mUgodie;

// The documents, owners and parcels of a project whose values a saved file carries, noted
// as the save writes them, and those it left out, named as the user knows them. An exchange
// file holds a document and its owners only beside parcels (IN4 in the parcel records of a
// document, XML with its one parcel), so a save may leave out objects the tree shows; it
// names each in its warning, never telling of success while one is dropped.
class WrittenObjects {
public:
    // Forgets what earlier files carried.
    void clear();
    void noteDocument(const QString& key) { m_documents.insert(key); }
    void noteOwner(const QString& key) { m_owners.insert(key); }
    void noteParcel(const QString& key) { m_parcels.insert(key); }

    // The documents and owners of the project that no file carried, kind and name as the
    // user knows them ("документ D_00002", "владелец «Іванов»", an owner without a name by
    // his key), the documents first, each kind in the project's order.
    QStringList documentsAndOwnersNotWritten(const mProj& project) const;
    // The parcels no file carried ("участок 0012").
    QStringList parcelsNotWritten(const mProj& project) const;

    // A parcel as the save's warnings name it: its number, or its key when it has none.
    static QString parcelName(const mPolygon& parcel);
    // An owner as they name him: «his name», or his key when he has none.
    static QString ownerName(const mOwner& owner);
    // A land use of the parcel as they name it: "угодье 2 участка 0012", by its number, or
    // its identifier when it has none.
    static QString landUseName(const mUgodie& landUse, const mPolygon& parcel);

    // What the exchange file the project was read from ties to its parcels after the first,
    // which the project does not hold (mProj::xmlSourceLeftOut), for the warning of a save
    // to where (" в файл …"): empty once that file holds one parcel.
    static QString furtherParcelsNotWritten(const mProj& project, const QString& written);

private:
    QSet<QString> m_documents;
    QSet<QString> m_owners;
    QSet<QString> m_parcels;
};
