#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The paths nearly every query uses: element names joined by "/", after "//", ".//",
// "./" or nothing. Their first match in document order is found by walking the tree
// and stopping there, where XPath would build and sort the whole node set: on a large
// file a query for an element near its start then costs next to nothing. Every other
// path is left to XPath.
namespace XmlSimplePath {

struct Path {
    enum class Start {
        Scope,        // "//": the exchange tree, or the top-most detached ancestor's tree
        Descendants,  // ".//": below the context element
        Children,     // "./" or a name: the context element's children
    };
    Start start = Start::Children;
    std::vector<QByteArray> names;
};

// Nothing when the path is not one of these.
std::optional<Path> parse(const QString& path);

// The first match in document order. scopeTop is what "//" searches from, itself
// included: the root of the exchange tree, or the top-most detached ancestor.
XmlElem firstMatch(XmlElem context, XmlElem scopeTop, const Path& path);

}  // namespace XmlSimplePath
