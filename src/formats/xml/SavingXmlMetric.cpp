#include "formats/xml/SavingXmlMetric.h"

#include "formats/xml/XmlPointList.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlContourPoints.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegmentLines.h"
#include "model/xml/XmlSegments.h"
#include "platform/xml/XmlElementHelpers.h"

SavingXmlMetric::SavingXmlMetric(mProj& project, std::unique_ptr<XmlContourPoints> contours, XmlElem pointInfo,
                                 XmlElem polyline, XmlElem controlPoint)
    : m_contours(std::move(contours)), m_pointInfo(pointInfo), m_polyline(polyline)
{
    project.ObjectIDSerialClear();
    m_points = std::make_unique<XmlPointList>(project, *m_contours);
    // What the lists held is printed no more: the printer passes it by.
    pointInfo.remove_children();
    polyline.remove_children();

    if (project.context().modelSettings().prznOtr) {
        // The boundaries look the segments up later in the save, Polyline or not.
        XmlSegments::CreateSegmentsForProj(project);
        if (polyline) m_lines = std::make_unique<XmlSegmentLines>(project);
    } else if (polyline) {
        m_lines = std::make_unique<XmlPolylines>(project, *m_contours, m_points->numbers());
    }

    // Without a point listed there is no point to name: the control points stay as the
    // document has them.
    if (controlPoint && !m_points->points().empty()) {
        XmlElementHelpers::clearXMLchild(controlPoint);
        m_points->writeControlPoints(project, controlPoint);
    }
}

SavingXmlMetric::~SavingXmlMetric() = default;

XmlSplices SavingXmlMetric::splices() const
{
    XmlSplices splices;
    if (m_pointInfo) splices.push_back({m_pointInfo, m_points.get()});
    if (m_polyline && m_lines) splices.push_back({m_polyline, m_lines.get()});
    return splices;
}
