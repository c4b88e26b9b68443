#include "formats/xml/XmlMetricLists.h"

#include <cstring>
#include <utility>

#include "platform/xml/XmlWalk.h"

namespace {

bool allFound(const XmlMetricLists& lists)
{
    return lists.points && lists.lines && lists.controlPoints;
}

// True when the node is one of the lists; the first of each is kept.
bool takeFirst(XmlElem node, XmlMetricLists& lists)
{
    for (const auto& [name, first] : {std::pair<const char*, XmlElem*>{"PointInfo", &lists.points},
                                      {"Polyline", &lists.lines},
                                      {"ControlPoint", &lists.controlPoints}}) {
        if (std::strcmp(node.name(), name) != 0) continue;
        if (!*first) *first = node;
        return true;
    }
    return false;
}

}  // namespace

XmlMetricLists XmlMetricLists::of(XmlElem root)
{
    XmlMetricLists lists;
    for (XmlElem node = root; node && !allFound(lists);) {
        const bool list = node.type() == pugi::node_element && std::strcmp(node.parent().name(), "MetricInfo") == 0
                          && takeFirst(node, lists);
        node = list ? XmlWalk::nextAfterSubtree(node, root) : XmlWalk::nextInSubtree(node, root);
    }
    return lists;
}
