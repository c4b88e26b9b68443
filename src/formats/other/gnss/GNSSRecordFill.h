#pragma once

#include <array>
#include <pugixml.hpp>

#include "formats/other/gnss/GNSSStructure.h"

// Fills the survey record from a cleaned LandXML document (root LandXML without attributes,
// so every element is in no namespace). Every search runs over the descendants of the node
// it starts from, in document order; a missing element or attribute leaves what depends on
// it empty and the filling goes on. A setup or vector belongs to the survey holding it.
namespace GNSSRecordFill {

// zapolnitStructuru ("fill the structure").
GNSSStructure zapolnitStructuru(const pugi::xml_node& document);

// A text cut at single blanks, kept only when that gives exactly three pieces; three empty
// texts otherwise ("1 2 3" gives its numbers, "1 2" and "1  2 3" give none).
std::array<QString, 3> threePieces(const QString& text);

}  // namespace GNSSRecordFill
