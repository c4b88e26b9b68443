#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

class mOwner;

// Writes the owners given into the parcel's emptied "Proprietors": one copy of the
// owner's "ProprietorInfo" per acquisition document, each copy holding that document
// alone; an owner without documents is written once, as its own block.
namespace ProprietorInfoSave {

void CreateXMLinfo(const std::vector<mOwner*>& owners, XmlElem proprietors);

}  // namespace ProprietorInfoSave
