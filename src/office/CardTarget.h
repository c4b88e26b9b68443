#pragma once

#include <QString>
#include <memory>
#include <optional>

class TreeNodes;
class mDocument;
class mProj;

// Which document a command of the card and the placeholder fills works on: the one the
// selected node of the object tree stands for.
namespace mdlRegCard {

// The key of the document for the node: none for the quarter's node ("Root" in the key) and
// when no node is selected, so the command does nothing. Otherwise, by the first letter the
// key holds anywhere (letter case counts): "D" the node's own key, "P" the LinkDoc of that
// parcel, "O" the LinkDoc of that owner, and any other key its parent node's key. The key
// may name no document; the caller then reports it.
std::optional<QString> CardDocumentKey(const QString& nodeKey, const TreeNodes& nodes, const mProj& project);

// Makes the document, its first parcel and its first owner the card's objects (cardDoc,
// cardPolygon, cardOwner), after clearing all three, so nothing of an earlier command is
// left. False when the document is null or lacks a linked parcel or owner of the project.
bool TakeCardObjects(const std::shared_ptr<mDocument>& document);

}  // namespace mdlRegCard
