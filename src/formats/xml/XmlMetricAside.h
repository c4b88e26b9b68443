#pragma once

#include "formats/xml/XmlMetricLists.h"
#include "platform/xml/XmlChildrenAside.h"

// The file's point and line lists kept out of the tree for as long as it lives. Worth it
// around searches of the whole file for names those lists never hold: on a large quarter
// each such search would otherwise walk every point and line.
class XmlMetricAside {
public:
    explicit XmlMetricAside(XmlElem root) : XmlMetricAside(XmlMetricLists::of(root)) {}
    explicit XmlMetricAside(const XmlMetricLists& lists) : m_aside{lists.points, lists.lines} {}

private:
    XmlChildrenAside m_aside;
};
