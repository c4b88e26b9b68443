#pragma once

#include <QByteArray>

#include "platform/xml/XmlDoc.h"

// Removes from a written exchange file the optional elements and blocks that stayed
// empty, and gives the elements that files written elsewhere misspell the schema's name. The blocks are kept as full skeletons in the project's document so that the
// editors always find their elements; only the file loses the empty ones. Works on a
// separate copy, never on the project's document: the copy is in the form the written
// bytes would be read back in, so pruning it gives what pruning the written file gives.
namespace XmlPrune {

// Runs every pass over the exchange tree of doc.
void pruneTree(XmlDoc& doc);

// The bytes of the finished document's exchange tree, pruned.
QByteArray prunedBytes(const XmlDoc& finished);

}  // namespace XmlPrune
