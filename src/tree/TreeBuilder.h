#pragma once

#include <QString>

class TreeNodes;
class mProj;

// Builds the arrangements of the object tree from a project into a node list. Every
// object is visited once and every link is followed by a keyed look-up, so a build is
// linear in the number of nodes. A link that names no object is skipped and the node
// that holds it shows the image "Err"; everything else is still built. A node whose key
// is already in the tree is not added again (an object reached a second time stays
// where it was first added).
class TreeBuilder {
public:
    TreeBuilder(const mProj& project, TreeNodes& nodes);

    void byDocuments();
    void byTypes();
    void byOwners();
    void byParcels();

private:
    // Which kinds show "Err" for their own check flag, per arrangement.
    struct Flags {
        bool documents = false;
        bool owners = false;
        bool parcels = false;
        bool landUses = false;
    };
    enum class Outcome { Added, AlreadyThere, Missing };

    static QString image(const QString& kindImage, bool flagged, bool showFlag);
    void addRoot(const QString& text);
    // The object under key in the collection, as a child of parentKey.
    template <class Collection, class Text>
    Outcome addObject(const Collection& collection, const QString& parentKey, const QString& key, Text text,
                      const QString& kindImage, bool showFlag);
    Outcome addDocument(const QString& parentKey, const QString& docKey);
    Outcome addOwner(const QString& parentKey, const QString& ownerKey);
    Outcome addParcel(const QString& parentKey, const QString& parcelKey);
    // The parcel's land uses as children of its node.
    void addLandUses(const QString& parcelKey);
    // The document's owners, or its parcels with their land uses, under parentKey.
    void addDocumentOwners(const QString& parentKey, const QString& docKey);
    void addDocumentParcels(const QString& parentKey, const QString& docKey);
    // The document an owner or parcel names, with what hangs under it, under holderKey.
    void addLinkedDocument(const QString& holderKey, const QString& docKey, bool withParcels);
    void addGroup(const QString& key, const QString& caption, int count, const QString& kindImage);
    void markFaulty(const QString& key);

    const mProj& m_project;
    TreeNodes& m_nodes;
    Flags m_flags;
};
