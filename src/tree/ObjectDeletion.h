#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "tree/NodeKind.h"

class mProj;

// The one way a command deletes documents, parcels, owners, land uses or adjacent parcels:
// the tree's "Удалить", the navigators', the plan's Delete key and the Edit menu's "Удалить
// все …" all decide, ask and remove here. A parcel or an owner chosen under a document leaves
// that document only when another document still lists it; chosen anywhere else (a navigator,
// the plan, a whole collection) it leaves every document. What no document lists any more
// leaves the project, and so does a document the deletion leaves without a parcel, with the
// owners only it lists: a file holds a document and its owners only beside a parcel of
// theirs, so nothing stays where the windows show it and no save writes it. A document chosen
// goes with the parcels and owners only it lists.
class ObjectDeletion {
public:
    // An object chosen: its key, and the key of the node it was chosen under (empty when it
    // was chosen as itself, under no document).
    struct Chosen {
        QString key;
        QString parentKey;
    };

    // Deletes the chosen objects when the user agrees to every question, and marks the
    // project changed. Asks as the navigators ask, naming what goes with the objects chosen:
    // about documents always (the parcels and owners only they list go with them), then, in
    // one question, about parcels that have land uses or leave a document without a parcel
    // (that document and the owners only it lists go with them). Owners, land uses, adjacent
    // parcels and what only leaves a document go unasked. False when nothing was deleted:
    // nothing chosen is there (the quarter, a heading), or the user said No.
    static bool run(mProj& project, const QList<Chosen>& chosen);
    // Every key chosen as itself.
    static QList<Chosen> asThemselves(const QStringList& keys);

private:
    using Links = QList<QPair<QString, QString>>;  // document key, object key

    ObjectDeletion(const mProj& project, const QList<Chosen>& chosen);
    bool isEmpty() const;
    bool confirmed() const;
    void apply(mProj& project) const;

    void chooseDocuments(const QStringList& keys);
    void chooseParcels(const QList<Chosen>& chosen);
    void chooseOwners(const QList<Chosen>& chosen);
    void takeWhatOnlyLeavingDocumentsList();
    bool isChosen(const Chosen& object, NodeKind kind, const QHash<QString, QStringList>& listers) const;
    // The documents an object chosen there leaves: the parent when it is a document that
    // lists the object, otherwise every document that does; never a chosen document.
    QStringList leftDocuments(const QHash<QString, QStringList>& listers, const Chosen& object) const;
    QStringList staying(const QHash<QString, QStringList>& listers, const QString& key, const QStringList& left) const;
    bool confirmDocuments() const;
    bool confirmParcels() const;
    QString parcelSubject() const;
    QStringList parcelTakings() const;
    // Takes what stays in the project off the leaving documents, so that it names a document
    // still listing it as its own.
    void unlinkWhatStays(mProj& project) const;

    const mProj& m_project;
    QHash<QString, QStringList> m_parcelListers;  // parcel key: the documents listing it
    QHash<QString, QStringList> m_ownerListers;
    QStringList m_documents;  // chosen themselves
    QSet<QString> m_chosenDocuments;
    QStringList m_emptied;    // left without a parcel by the parcels chosen
    QSet<QString> m_leaving;  // both
    QStringList m_parcels;    // chosen, leaving the project
    QStringList m_parcelsOffEmptied;  // chosen, staying in another document than those emptied
    QStringList m_owners;
    QStringList m_landUses;
    QStringList m_adjacent;
    Links m_parcelLinks;  // taken off the document only
    Links m_ownerLinks;
    QStringList m_documentParcels;  // only leaving documents list them
    QStringList m_documentOwners;
};
