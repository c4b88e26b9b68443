#pragma once

#include <QString>
#include <pugixml.hpp>

// How deep the elements of a document from outside may nest. The engines' walks over a
// document and pugixml's removal of a subtree recurse, and a file of a few kilobytes can nest
// elements a hundred thousand deep; the documents of office programs nest a few dozen.
namespace XmlNesting {

constexpr int kMaxDepth = 256;

// Whether a node lies deeper than `maxDepth` levels below `root`; found without recursion.
bool tooDeep(const pugi::xml_node& root, int maxDepth = kMaxDepth);

// What the user is told of such a part.
QString tooDeepMessage(const QString& part);

}  // namespace XmlNesting
