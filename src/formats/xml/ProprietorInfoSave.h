#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// Writes every owner of the project into the parcel's emptied "Proprietors": one copy of the
// owner's "ProprietorInfo" per acquisition document, each copy holding that document
// alone; an owner without documents is written once, as its own block.
namespace ProprietorInfoSave {

void CreateXMLinfo(mProj& project, XmlElem proprietors);

}  // namespace ProprietorInfoSave
