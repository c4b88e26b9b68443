#pragma once

#include <QString>

class TreeNodes;
class mProj;

// Builds the arrangements of the object tree from a project into a node list. Every
// object is visited once and every link is followed by a keyed look-up, so a build is
// linear in the number of nodes. A link that names no object is skipped and the node
// that holds it shows the image "Err"; everything else is still built. A node whose key
// is already in the tree is not added again.
class TreeBuilder {
public:
    TreeBuilder(const mProj& project, TreeNodes& nodes);

    void byDocuments();
    void byTypes();
    void byOwners();
    void byParcels();

    // Number of documents of the project, for the pane's heading.
    int documentCount() const;

private:
    // The image of a kind, or "Err" when the object is flagged and the arrangement
    // shows flags for that kind.
    static QString image(const QString& kindImage, bool flagged);
    void addRoot(const QString& text, bool expand);
    // The node and the ones hung under it; false when the object is not there.
    bool addDocument(const QString& parentKey, const QString& docKey, bool showFlag);
    bool addOwner(const QString& parentKey, const QString& ownerKey, bool showFlag);
    bool addParcel(const QString& parentKey, const QString& parcelKey, bool showFlag);
    // The parcel's land uses as children of the parcel node.
    void addLandUses(const QString& parcelKey, bool showFlag);
    // The document's parcels with their land uses, under parentKey.
    void addDocumentParcels(const QString& parentKey, const QString& docKey, bool showFlag);
    void addDocumentOwners(const QString& parentKey, const QString& docKey, bool showFlag);
    void markFaulty(const QString& key);

    const mProj& m_project;
    TreeNodes& m_nodes;
};
