#pragma once

#include <QString>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The parcels of an exchange file after its first, which the reader leaves out, and all
// the file ties to them: their owners, land uses, leases, subleases, restrictions and
// neighbours, each in its parcel's block. The project of the file holds its first parcel
// with what the file ties to that one only, so none of these is written with it.
namespace XmlFurtherParcels {

// The parcels and what they hold, in the file's order, as the messages name them: a parcel
// by its number, an owner by name, any other block as XmlBlockPlace names it ("аренда 3",
// "смежник 5320486300:02:018:0030"); the first few named, the rest counted. The parcels
// stand in the exchange tree, so that the numbers are the file's.
QString listed(const std::vector<XmlElem>& parcels);

}  // namespace XmlFurtherParcels
