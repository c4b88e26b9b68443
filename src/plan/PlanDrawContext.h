#pragma once

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <optional>
#include <vector>

#include "app/PlanColors.h"
#include "plan/HatchWriter.h"
#include "plan/OutlinePainter.h"

class ContourPoints;
class QPainter;
class memObj;
class mProj;
struct ResolvedContour;

// The colours one kind of filled contour (parcels, or the land uses of one layer) is drawn in.
struct ContourStyle {
    QPen pen;
    QBrush selectedFill;
    QRgb hatch;   // diagonal lines, the gaps left as they were (HatchWriter)
    QBrush fill;  // solid: covers what lies beneath, rasters included
    QColor text;   // the label of a selected contour

    ContourStyle(const QColor& penColour, const QColor& selected, const QColor& hatchColour, const QColor& fillColour,
                 const QColor& textColour);
};

// What the model objects are drawn with during one redraw of the plan's back buffer: the
// painter, the canvas whose mapping places the labels, the pens, brushes and font made
// once for the whole redraw (nothing is made per object), and the buffers that outlines
// are gathered in.
class PlanDrawContext {
public:
    // The hatch writer works on the painter's bitmap, made before the painter began.
    PlanDrawContext(QPainter& painter, HatchWriter& hatches, const memObj& canvas, ContourPoints& points);
    PlanDrawContext(const PlanDrawContext&) = delete;
    PlanDrawContext& operator=(const PlanDrawContext&) = delete;

    QPainter& painter;
    HatchWriter& hatches;
    const memObj& canvas;
    // Where the contours find their points, and the project whose objects are drawn.
    ContourPoints& points;
    const mProj* project = nullptr;
    OutlinePainter outlines;
    // Whether a contour lies wholly away from the bitmap, by its box.
    bool missesBitmap(const ResolvedContour& contour) const;
    // The outline of an adjacent parcel, an inner contour or the quarter.
    std::vector<QPointF> scratch;
    // Point names are written (the layer "pnt").
    const bool pointNames;

    ContourStyle parcel;
    // The colours of the land-use layer being drawn (planColors.useCurrent).
    ContourStyle landUse;
    void useLandUseColours(const PlanColors::LandUseSet& colours);

    QPen quarterPen;
    QPen pointPen;
    QBrush pointFill;
    QBrush markedPointFill;
    QColor pointText;
    QBrush holeBrush;
    // The pen of an inner contour and of an adjacent parcel in their own colour (red in
    // the low byte); made again only when the colour changes.
    const QPen& holePen(quint32 colour);
    const QPen& adjacentPen(quint32 colour);

    // The plan's font ("Arial Black" 9.75 points bold, or what the system has in its place),
    // on the painter from its first use.
    const QFontMetrics& textMetrics();

private:
    const QPen& penOf(QPen& pen, quint32& cached, quint32 colour, int width);

    QPen m_holePen{Qt::NoPen};
    quint32 m_holeColour = 0;
    QPen m_adjacentPen{Qt::NoPen};
    quint32 m_adjacentColour = 0;
    std::optional<QFontMetrics> m_metrics;
};
