#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// The metric part of one XML save in its fixed order: the object serial numbers start
// again, the point list numbers the points, then the polylines (or, with the setting
// prznOtr, the segments) and the control points refer to those numbers. The boundary
// writers (XmlBoundary) run afterwards, from the block builders.
namespace SavingXmlMetric {

// Each element that is set is emptied and refilled: pointInfo ("PointInfo"), polyline
// ("Polyline") and controlPoint ("ControlPoint"), which is left as it is when no point
// is written. A missing element skips its part, but the points are numbered all the same. True when the point and line lists hold
// plain texts only (XmlChars::isPlainText), so that they are in their saved form as
// written: every other text of theirs is a number. (Not claimed for segments.)
bool CreateXMLMetric(mProj& project, XmlElem pointInfo, XmlElem polyline, XmlElem controlPoint);

}  // namespace SavingXmlMetric
