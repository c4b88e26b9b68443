#pragma once

#include <QByteArray>
#include <functional>

#include "formats/xml/XmlPruneCandidates.h"
#include "platform/xml/XmlDoc.h"

// Removes from a written exchange file the optional elements and blocks that stayed
// empty, and those the program made that cannot be valid as they are (XmlPruneUnfilled),
// and gives the elements that files written elsewhere misspell the schema's name.
// The blocks are kept as full skeletons in the project's document so that the editors
// always find their elements; only the file loses the empty ones. What the file the
// tree was read from held is written back as it is (XmlDoc::heldByFile).
namespace XmlPrune {

// The bytes of the finished document's exchange tree, pruned. The tree must be in the
// form its written bytes would be read back in (XmlSavedForm), so that pruning it gives
// what pruning the written file gives; what the pruning takes out of the tree is back in
// its place when this returns. Attributes the schema does not know leave the tree for good.
QByteArray prunedBytes(XmlDoc& finished);
// The same pruning, with use run on the pruned tree (to print it where the caller wants).
void whilePruned(XmlDoc& finished, const std::function<void()>& use);

// What the passes judge, for a walk of the finished tree of doc in that form to gather.
XmlPruneCandidates candidates(const XmlDoc& doc);
// The same pruning of the elements gathered, with use run on the pruned tree.
void whilePruned(const XmlPruneCandidates& gathered, const std::function<void()>& use);

}  // namespace XmlPrune
