#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The paths the program asks most: element names joined by "/", after "//", ".//",
// "./" or "descendant-or-self::", or after nothing. They are answered by walking the
// tree, which stops at the first match when only that is wanted, instead of by the XPath
// engine, which collects and sorts every match. The answer is the XPath answer: the
// same elements in document order, within the same scope (see XmlOps).
class XmlNamePath {
public:
    // The path read as names, or nothing when it is anything else (predicates, axes,
    // wildcards, unions, attributes, blanks): the XPath engine answers those.
    static std::optional<XmlNamePath> parse(const QString& path);

    // The matches in document order; the first only, when firstOnly. context is an
    // element; `scope` is the top-most element that a "//" path searches from.
    std::vector<XmlElem> evaluate(XmlElem context, XmlElem scope, bool firstOnly) const;

private:
    // Where the first named element may be, in levels below the element the walk starts
    // from: at least minimumDepth, at most maximumDepth (none: any depth).
    struct Reach {
        bool fromScope;
        int minimumDepth;
        std::optional<int> maximumDepth;
    };

    XmlNamePath(Reach reach, std::vector<QByteArray> names) : m_reach(reach), m_names(std::move(names)) {}
    bool matchesUpwards(XmlElem element) const;

    Reach m_reach;
    std::vector<QByteArray> m_names;
};
