#include "formats/xml/SavingXmlMetric.h"

#include "formats/xml/XmlPointList.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegments.h"
#include "platform/xml/XmlElementHelpers.h"

namespace SavingXmlMetric {

bool CreateXMLMetric(mProj& project, XmlElem pointInfo, XmlElem polyline, XmlElem controlPoint)
{
    project.ObjectIDSerialClear();
    bool plainTexts = false;
    const QStringList written = XmlPointList::CreateXMLPointInfo(project, pointInfo, &plainTexts);

    const bool bySegments = project.context().modelSettings().prznOtr;
    if (bySegments) {
        XmlElementHelpers::clearXMLchild(polyline);
        // The boundaries look the segments up later in the save, Polyline or not.
        XmlSegments::CreateSegmentsForProj(project);
        if (polyline) XmlSegments::CreateXMLPolylineSegment(project, polyline);
    } else if (polyline) {
        XmlPolylines::CreateXMLPolylines(project, polyline);
    }

    // Without a point written there is no point to name: the control points stay as the
    // document has them.
    if (controlPoint && !written.isEmpty()) {
        XmlElementHelpers::clearXMLchild(controlPoint);
        XmlPointList::CreateXMLControlPoint(project, written, controlPoint);
    }
    return !bySegments && plainTexts;
}

}  // namespace SavingXmlMetric
