#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The paths nearly every query uses: element names joined by "/", after "//", ".//",
// "./", "descendant-or-self::" or nothing. Their matches are found by walking the tree,
// and the first match by stopping there, where XPath would compile the path and build
// and sort the whole node set: on a large file a query for an element near its start
// then costs next to nothing. Every other path is left to XPath.
namespace XmlSimplePath {

struct Path {
    enum class Start {
        Scope,        // "//": the exchange tree, or the top-most detached ancestor's tree
        Descendants,  // ".//": below the context element
        SelfAndBelow,  // "descendant-or-self::": the context element and below it
        Children,     // "./" or a name: the context element's children
    };
    Start start = Start::Children;
    std::vector<QByteArray> names;
};

// Nothing when the path is not one of these.
std::optional<Path> parse(const QString& path);

// The first match in document order, and every match in document order. scopeTop is
// what "//" searches from, itself included: the root of the exchange tree, or the
// top-most detached ancestor.
XmlElem firstMatch(XmlElem context, XmlElem scopeTop, const Path& path);
std::vector<XmlElem> allMatches(XmlElem context, XmlElem scopeTop, const Path& path);

}  // namespace XmlSimplePath
