#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

// Joins the "ProprietorInfo" entries of a file that describe one proprietor. A later
// entry repeats an earlier one when
// - the two score 10 or more: TaxNumber 5, LastName 3, FirstName 1, MiddleName 1,
//   EDRPOU 5, Name 3, each for the first element of that name at any depth, present
//   and filled in both with the same text (case and blanks count); or
// - the two are one proprietor written once per acquisition document: equal in all
//   but their "PropertyAcquisitionJustification" entries, with an identity filled in.
// The first justification of a repeat is copied to the end of the earlier entry, and
// every repeat is removed from the document. An entry that repeats an earlier one, or
// that came with a "myMarker" element, is not itself kept for later repeats.
namespace ProprietorMerge {

void ProprietorTestCompare(const std::vector<XmlElem>& entries);

}  // namespace ProprietorMerge
