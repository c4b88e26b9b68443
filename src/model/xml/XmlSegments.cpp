/*
 * Rebuilds the project's segment collection from the contours' consecutive point pairs, drawing a
 * ULID for each new segment and taking its point numbers from the points' xml_ID.
 */
#include "model/xml/XmlSegments.h"

#include <memory>

#include "model/mProj.h"
#include "model/mSegment.h"
#include "model/xml/XmlContourWalk.h"

namespace XmlSegments {

void CreateSegmentsForProj(mProj& project)
{
    // Clearing first lets the walk refill the collection in writing order.
    project.colSegmentsAll.Clear();
    XmlContourWalk::all(project, [&](const auto& contour) { CollPointToSegment(project, contour.ColMetric); });
}

void CollPointToSegment(mProj& project, const QStringList& keys)
{
    for (int i = 1; i < keys.size(); ++i) {
        const QString key = mSegment::keyOf(keys[i - 1], keys[i]);
        // The check comes before the serial is drawn, so a repeated edge uses no ULID.
        if (project.colSegmentsAll.Exists(key)) continue;
        const auto from = project.colPoints.Item_ID(keys[i - 1]);
        const auto to = project.colPoints.Item_ID(keys[i]);
        // An edge to a point the pool lacks could name no point of the list.
        if (!from || !to) continue;
        auto segment = std::make_shared<mSegment>();
        segment->linkProj = &project;
        segment->FP_sb = keys[i - 1];
        segment->TP_sb = keys[i];
        segment->FP_xml = QString::number(from->xml_ID);
        segment->TP_xml = QString::number(to->xml_ID);
        // The ULID is drawn only once both points exist and the edge is new.
        segment->UIDLName_Numb = QString::number(project.ObjectIDSerial());
        segment->calculateDline();
        project.colSegmentsAll.Add(key, std::move(segment));
    }
}

}  // namespace XmlSegments
