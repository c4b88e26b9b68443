/*
 * Builds, once per redraw, the pens, brushes and outline painter that objects are drawn with,
 * taking colours from app().planColors. The pens of inner contours and adjacent parcels are
 * rebuilt only when their colour changes. The font is set on the painter at the first textMetrics
 * call. The constructor also switches the painter to a transparent background and turns
 * antialiasing off for everything drawn after it.
 */
#include "plan/PlanDrawContext.h"

#include <QPainter>

#include "app/AppState.h"
#include "plan/ColorRef.h"
#include "plan/ContourPoints.h"
#include "plan/memObj.h"

namespace {

// 9.75 points on the 96 dots per inch the plan was laid out for.
constexpr int kFontPixels = 13;
constexpr int kQuarterPenWidth = 4;
constexpr int kAdjacentPenWidth = 2;

// A pen as wide pens of the plan draw: round ends and joins. Width 0 is one pixel.
QPen planPen(const QColor& colour, int width)
{
    // A width of 0 is Qt's cosmetic pen, one pixel wide whatever the transform.
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

// The contour pen is always the one-pixel pen; the hatch colour is kept as a bare QRgb for
// HatchWriter.
ContourStyle::ContourStyle(const QColor& penColour, const QColor& selected, const QColor& hatchColour,
                           const QColor& fillColour, const QColor& textColour)
    : pen(planPen(penColour, 0))
    , selectedFill(selected)
    , hatch(hatchColour.rgb())
    , fill(fillColour)
    , text(textColour)
{
}

// The outline painter takes canvas.mExt as the side of the square bitmap.
PlanDrawContext::PlanDrawContext(QPainter& painter, HatchWriter& hatches, const memObj& canvas,
                                 ContourPoints& points)
    : painter(painter)
    , hatches(hatches)
    , canvas(canvas)
    , points(points)
    , outlines(canvas.mExt)
    , pointNames(app().planLayers.pnt)
    , parcel(app().planColors.parcelPen, app().planColors.parcelSelFill, app().planColors.parcelHatch,
             app().planColors.parcelFill, app().planColors.parcelText)
    , landUse(parcel)
    , quarterPen(planPen(app().planColors.quarterPen, kQuarterPenWidth))
    , pointPen(planPen(app().planColors.pointPen, 0))
    , pointFill(app().planColors.pointFill)
    , markedPointFill(app().planColors.pointMarkedFill)
    , pointText(app().planColors.pointText)
    , holeBrush(Qt::red, Qt::CrossPattern)
{
    // The gaps of hatch brushes show what lies beneath.
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The box on the bitmap, a pixel wider for the rounding of the positions.
bool PlanDrawContext::missesBitmap(const ResolvedContour& contour) const
{
    // A contour without points has nothing to draw and counts as missing the bitmap.
    if (contour.empty()) return true;
    DeviceBox box;
    // Same world-to-bitmap mapping as the record layers use; KscY may be negative, and adding both
    // corners through add sorts them whichever way the scale runs.
    box.add({contour.minX * canvas.KscX + canvas.KpromXl, contour.minY * canvas.KscY + canvas.KpromYl});
    box.add({contour.maxX * canvas.KscX + canvas.KpromXl, contour.maxY * canvas.KscY + canvas.KpromYl});
    // The box is widened by one pixel on every side before the reach test.
    return outlines.misses(DeviceBox{box.minX - 1, box.minY - 1, box.maxX + 1, box.maxY + 1});
}

void PlanDrawContext::useLandUseColours(const PlanColors::LandUseSet& colours)
{
    // Every land-use layer shares the one landUseHatch colour; only the other colours come from
    // the layer's set.
    landUse = ContourStyle(colours.pen, colours.selFill, app().planColors.landUseHatch, colours.fill, colours.text);
}

const QPen& PlanDrawContext::holePen(quint32 colour)
{
    return penOf(m_holePen, m_holeColour, colour, 0);
}

const QPen& PlanDrawContext::adjacentPen(quint32 colour)
{
    return penOf(m_adjacentPen, m_adjacentColour, colour, kAdjacentPenWidth);
}

const QPen& PlanDrawContext::penOf(QPen& pen, quint32& cached, quint32 colour, int width)
{
    // The NoPen style marks a pen that was never made, so the first call builds it even when the
    // colour equals the initial cached 0.
    if (pen.style() == Qt::NoPen || cached != colour) {
        pen = planPen(ColorRef::toColor(colour), width);
        cached = colour;
    }
    return pen;
}

const QFontMetrics& PlanDrawContext::textMetrics()
{
    // The font is made and put on the painter only at the first call; the metrics are measured for
    // the painter's device.
    if (!m_metrics) {
        QFont font(QStringLiteral("Arial Black"));
        font.setPixelSize(kFontPixels);
        font.setBold(true);
        painter.setFont(font);
        m_metrics.emplace(font, painter.device());
    }
    return *m_metrics;
}
