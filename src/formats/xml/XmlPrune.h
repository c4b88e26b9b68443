#pragma once

#include <QByteArray>

#include "platform/xml/XmlDoc.h"

// Removes from a written exchange file the optional elements and blocks that stayed
// empty. The blocks are kept as full skeletons in the project's document so that the
// editors always find their elements; only the file loses the empty ones. Works on a
// separate copy, never on the project's document.
namespace XmlPrune {

// Runs every pass over the exchange tree of doc.
void pruneTree(XmlDoc& doc);

// The written file's bytes pruned; false (and pruned untouched) when they do not load.
bool pruneBytes(const QByteArray& written, QByteArray& pruned);

}  // namespace XmlPrune
