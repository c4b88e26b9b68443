#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "tree/NodeKind.h"

class mProj;

// One "Удалить" of the object tree: what leaves the project, what is only taken off a
// document, the question it asks and the removal. A parcel or an owner chosen under a
// document leaves that document only when another document still lists it; chosen anywhere
// else it leaves every document. What no document lists any more leaves the project, and so
// does a document the deletion leaves without a parcel, with the owners only it lists: a
// file holds a document and its owners only beside a parcel of theirs, so nothing stays
// where the tree shows it and no save writes it. A document chosen goes with the parcels and
// owners only it lists.
class TreeDeletion {
public:
    // A node chosen: its object's key and the key of the node it hangs under.
    struct Node {
        QString key;
        QString parentKey;
    };

    TreeDeletion(const mProj& project, const QList<Node>& nodes);

    // Nothing the nodes name is deleted (the quarter, a heading).
    bool isEmpty() const;
    // Asks as the navigators ask, naming what goes with the objects chosen: about documents
    // always (the parcels and owners only they list go with them), then, in one question,
    // about parcels that have land uses or leave a document without a parcel (that document
    // and the owners only it lists go with them). Owners, land uses, adjacent parcels and
    // what only leaves a document go unasked. True when the user agreed to every question.
    bool confirmed() const;
    void apply(mProj& project) const;

private:
    using Links = QList<QPair<QString, QString>>;  // document key, object key

    void chooseDocuments(const QStringList& keys);
    void chooseParcels(const QList<Node>& nodes);
    void chooseOwners(const QList<Node>& nodes);
    void takeWhatOnlyLeavingDocumentsList();
    bool isChosen(const Node& node, NodeKind kind, const QHash<QString, QStringList>& listers) const;
    // The documents an object chosen under that node leaves: the parent when it is a document
    // that lists the object, otherwise every document that does; never a chosen document.
    QStringList leftDocuments(const QHash<QString, QStringList>& listers, const Node& node) const;
    QStringList staying(const QHash<QString, QStringList>& listers, const QString& key, const QStringList& left) const;
    bool confirmDocuments() const;
    bool confirmParcels() const;
    QString parcelSubject() const;
    QStringList parcelTakings() const;

    const mProj& m_project;
    QHash<QString, QStringList> m_parcelListers;  // parcel key: the documents listing it
    QHash<QString, QStringList> m_ownerListers;
    QStringList m_documents;  // chosen themselves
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
