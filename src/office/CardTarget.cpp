/*
 * Resolves the selected node of the object tree to the key of the document a card command acts on.
 * It then fills the shared card state with that document and the document's first parcel and first
 * owner, taken from the current project.
 */
#include "office/CardTarget.h"

#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/RegCardState.h"
#include "tree/TreeNodes.h"

namespace mdlRegCard {

std::optional<QString> CardDocumentKey(const QString& nodeKey, const TreeNodes& nodes, const mProj& project)
{
    // Tested before the letters, so a key holding "Root" never reaches them. The letters are
    // tested in the order D, P, O, so a key holding both "D" and "P" is taken as a document key.
    if (nodeKey.isEmpty() || nodeKey.contains(QLatin1String("Root"))) return std::nullopt;
    if (nodeKey.contains(u'D')) return nodeKey;
    if (nodeKey.contains(u'P')) {
        const std::shared_ptr<mPolygon> parcel = project.colPolygons.Item(nodeKey);
        // A parcel missing from the project gives an empty key, not nothing, so the caller goes on
        // and reports that no document has that key.
        return parcel ? parcel->LinkDoc : QString();
    }
    if (nodeKey.contains(u'O')) {
        const std::shared_ptr<mOwner> owner = project.colOwners.Item(nodeKey);
        return owner ? owner->LinkDoc : QString();
    }
    return nodes.parentKey(nodeKey);
}

bool TakeCardObjects(const std::shared_ptr<mDocument>& document)
{
    State& state = regCard();
    // All three are cleared before the null checks, so a failed call leaves no objects from an
    // earlier command.
    state.cardDoc.reset();
    state.cardPolygon.reset();
    state.cardOwner.reset();
    const std::shared_ptr<mProj>& project = app().curProj;
    if (!document || !project) return false;
    state.cardDoc = document;
    // keyAt(1) is the first link.
    state.cardPolygon = project->colPolygons.Item(document->LinkPolygon.keyAt(1));
    state.cardOwner = project->colOwners.Item(document->LinkOwner.keyAt(1));
    // The document stays set even when this returns false.
    return state.cardPolygon && state.cardOwner;
}

}  // namespace mdlRegCard
