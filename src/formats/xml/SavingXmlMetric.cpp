#include <chrono>
#include <cstdio>
#include "formats/xml/SavingXmlMetric.h"

#include "formats/xml/XmlPointList.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegments.h"
#include "platform/xml/XmlElementHelpers.h"

namespace SavingXmlMetric {

void CreateXMLMetric(mProj& project, XmlElem pointInfo, XmlElem polyline, XmlElem controlPoint)
{
    auto T=[]{return std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();};
    double a=T();
    project.ObjectIDSerialClear();
    double b=T();
    const QStringList written = XmlPointList::CreateXMLPointInfo(project, pointInfo);
    double c=T();
    XmlElementHelpers::clearXMLchild(polyline);
    double d=T();
    fprintf(stderr,"     clearP %.2f points %.2f clearL %.2f\n",b-a,c-b,d-c);
    if (project.context().modelSettings().prznOtr) {
        // The boundaries look the segments up later in the save, Polyline or not.
        XmlSegments::CreateSegmentsForProj(project);
        if (polyline) XmlSegments::CreateXMLPolylineSegment(project, polyline);
    } else if (polyline) {
        XmlPolylines::CreateXMLPolylines(project, polyline);
    }

    fprintf(stderr,"     lines %.2f\n",T()-d);
    if (!controlPoint) return;
    XmlElementHelpers::clearXMLchild(controlPoint);
    XmlPointList::CreateXMLControlPoint(project, written, controlPoint);
}

}  // namespace SavingXmlMetric
