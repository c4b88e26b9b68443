#pragma once

#include "platform/xml/XmlDoc.h"

// The exchange file's three lists of the metric: points, lines and control points, the
// first of each under a "MetricInfo". On a large quarter the first two hold nearly every
// element of the file.
struct XmlMetricLists {
    XmlElem points;
    XmlElem lines;
    XmlElem controlPoints;

    // Found in one walk that never enters a list it finds: a walk for each, or through
    // the lists, would cross every point of the file.
    static XmlMetricLists of(XmlElem root);
};
