#pragma once

// Memory of the XML trees. Building the tree of a big quarter takes tens of megabytes of
// new memory at once; touched page by page it costs one fault per 4 KB, which on a virtual
// machine dominates building the tree. Its node pages come from regions made present
// ahead (XmlNodePageArena); other big blocks are made present in one call each.
namespace XmlPageMemory {

// From now on every XML tree takes its memory here; calling again changes nothing.
void install();

}  // namespace XmlPageMemory
