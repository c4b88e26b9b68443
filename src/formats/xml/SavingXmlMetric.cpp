#include "formats/xml/SavingXmlMetric.h"

#include "formats/xml/XmlPointList.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlContourPoints.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegmentLines.h"
#include "model/xml/XmlSegments.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlPrintedSequence.h"

namespace {

// The segments as lines of the save: each runs through its two points.
std::vector<XmlWrittenLine> segmentLines(const mProj& project, std::vector<qint32>& numbers)
{
    numbers.clear();
    numbers.reserve(std::size_t(project.colSegmentsAll.Count()) * 2);
    for (const auto& segment : project.colSegmentsAll) {
        numbers.push_back(segment->FP_xml.toInt());
        numbers.push_back(segment->TP_xml.toInt());
    }
    std::vector<XmlWrittenLine> written;
    std::size_t at = 0;
    for (const auto& segment : project.colSegmentsAll) {
        written.push_back({segment->UIDLName_Numb.toInt(), std::span<const qint32>(numbers).subspan(at, 2)});
        at += 2;
    }
    return written;
}

}  // namespace

SavingXmlMetric::SavingXmlMetric(mProj& project, std::unique_ptr<XmlContourPoints> contours, XmlElem pointInfo,
                                 XmlElem polyline, XmlElem controlPoint,
                                 const std::vector<XmlKeptLineLines::Kept>& keptLines)
    : m_contours(std::move(contours))
    , m_pointInfo(pointInfo)
    , m_polyline(polyline)
{
    project.ObjectIDSerialClear();
    m_points = std::make_unique<XmlPointList>(project, *m_contours, XmlKeptLineLines::pointsOf(keptLines));
    // What the lists held is printed no more: the printer passes it by.
    pointInfo.remove_children();
    polyline.remove_children();

    // The kept lines name the lines of the save, which the segments' numbers or the
    // polylines' points make up.
    std::vector<qint32> segmentNumbers;
    std::vector<XmlWrittenLine> written;
    if (project.context().modelSettings().prznOtr) {
        // The boundaries look the segments up later in the save, Polyline or not.
        XmlSegments::CreateSegmentsForProj(project);
        if (polyline) m_lines = std::make_unique<XmlSegmentLines>(project);
        if (polyline && !keptLines.empty()) written = segmentLines(project, segmentNumbers);
    } else if (polyline) {
        auto polylines = std::make_unique<XmlPolylines>(project, *m_contours, m_points->numbers());
        if (!keptLines.empty()) written = polylines->writtenLines();
        m_lines = std::move(polylines);
    }
    if (m_lines && !keptLines.empty()) nameKeptLines(project, written, keptLines);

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
    if (m_polyline && m_allLines)
        splices.push_back({m_polyline, m_allLines.get()});
    else if (m_polyline && m_lines)
        splices.push_back({m_polyline, m_lines.get()});
    return splices;
}

void SavingXmlMetric::nameKeptLines(mProj& project, const std::vector<XmlWrittenLine>& written,
                                    const std::vector<XmlKeptLineLines::Kept>& keptLines)
{
    m_keptLines = std::make_unique<XmlKeptLineLines>(project, *m_contours, m_points->numbers(), written, keptLines);
    m_allLines =
        std::make_unique<XmlPrintedSequence>(std::vector<const XmlPrintedChildren*>{m_lines.get(), m_keptLines.get()});
}
