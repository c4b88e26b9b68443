#pragma once

#include <vector>

#include "formats/xml/XmlPruneCandidates.h"
#include "platform/xml/XmlRemovalLog.h"

// The program's own elements that cannot stand in a valid file as they are go from the
// saved form, whatever their name, as the exchange schema has it (XmlSchemaRule): an
// element with no text and no marker below it, unless the schema wants it there and
// takes it empty; and one its parent may be without that holds nothing but markers and
// lacks a child it cannot be without. A block that holds a value stays, lacking a part
// or not, so that nothing the model or the file gave is lost; but what a reader added
// where the file had nothing (XmlDoc::nearestPlaceholder) goes whenever it cannot be
// valid, even where the schema wants it, and a marker it so added counts for nothing,
// so that the file keeps the form it came in. A parent is judged after its children,
// so a block built for values nobody gave goes whole. Elements the schema does not know,
// and those standing where it has no place for them, stay.
namespace XmlPruneUnfilled {

// elements: the program's elements of doc's tree in document order, with their rules
// (XmlPruneCandidates); those already out of the tree are passed over.
void prune(XmlRemovalLog& log, const XmlDoc& doc, const std::vector<XmlPruneCandidates::Placed>& elements);

}  // namespace XmlPruneUnfilled
