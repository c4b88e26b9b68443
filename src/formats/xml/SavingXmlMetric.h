#pragma once

#include <memory>
#include <vector>

#include "model/xml/XmlKeptLineLines.h"
#include "platform/xml/XmlPrintedChildren.h"

class XmlContourPoints;
class XmlPointList;
class XmlPrintedSequence;
class mProj;

// The metric part of one XML save in its fixed order: the object serial numbers start
// again, the point list numbers the points, then the polylines (or, with the setting
// prznOtr, the segments) and the control points refer to those numbers. The boundary
// writers (XmlBoundary) run afterwards, from the block builders. The point list and the
// lines are printed into the file from what they are made of (XmlPrintedChildren); the
// elements of the tree that hold them are left empty.
class SavingXmlMetric {
public:
    // contours are the points of the project's contours as its pool now holds them, and
    // of the kept lines of an exchange file the save writes (looked up with them), whose
    // points are listed after the contours' and which name lines of the save.
    // pointInfo ("PointInfo"), polyline ("Polyline") and controlPoint ("ControlPoint") are
    // each emptied when set; controlPoint gets its points unless no point is listed, when
    // it is left as it is. A missing element skips its part, but the points are numbered
    // all the same.
    SavingXmlMetric(mProj& project, std::unique_ptr<XmlContourPoints> contours, XmlElem pointInfo, XmlElem polyline,
                    XmlElem controlPoint, const std::vector<XmlKeptLineLines::Kept>& keptLines = {});
    ~SavingXmlMetric();
    SavingXmlMetric(const SavingXmlMetric&) = delete;
    SavingXmlMetric& operator=(const SavingXmlMetric&) = delete;

    // The point list in pointInfo and the lines in polyline, for the printer.
    XmlSplices splices() const;
    // What the kept lines name in the save; null without lines written.
    const XmlKeptLineLines* keptLines() const { return m_keptLines.get(); }

private:
    void nameKeptLines(mProj& project, const std::vector<XmlWrittenLine>& written,
                       const std::vector<XmlKeptLineLines::Kept>& keptLines);

    std::unique_ptr<XmlContourPoints> m_contours;
    std::unique_ptr<XmlPointList> m_points;
    std::unique_ptr<XmlPrintedChildren> m_lines;
    std::unique_ptr<XmlKeptLineLines> m_keptLines;
    // The save's lines followed by the kept lines' own.
    std::unique_ptr<XmlPrintedSequence> m_allLines;
    XmlElem m_pointInfo;
    XmlElem m_polyline;
};
