#pragma once

#include <pugixml.hpp>

// WordprocessingML fixes the order of the children of its property elements, and Word
// refuses a file that breaks it. These helpers find a child or insert it in its place.
namespace OoxmlOrder {

// The child `name` of `parent`, inserted before the first sibling that the schema puts
// after it when there is none. `parent` is one of w:p, w:r, w:tr, w:tc, w:pPr, w:rPr,
// w:tcPr, w:tcBorders, w:trPr; a child the order does not know is kept after the known.
pugi::xml_node ensureChild(pugi::xml_node parent, const char* name);

// A copy of `source` under `parent`, placed as ensureChild would place it; null source
// gives a null node.
pugi::xml_node copyChild(pugi::xml_node parent, pugi::xml_node source);

}  // namespace OoxmlOrder
