#pragma once

#include <QPointF>
#include <QSizeF>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadView.h"

// Where a view of the drawing falls in a window of some pixels: the whole view fits, centred,
// with a thin margin, y growing upwards in the drawing and downwards on the screen. Screen
// coordinates are worked out in doubles, so drawings in large state coordinates stay exact.
class CadViewport {
public:
    CadViewport(const CadView& view, const QSizeF& pixels);

    // Pixels per drawing unit.
    double scale() const { return m_scale; }
    QPointF toScreen(double x, double y) const
    {
        return {m_half.width() + (x - m_view.centreX) * m_scale, m_half.height() - (y - m_view.centreY) * m_scale};
    }
    CadPoint toWorld(const QPointF& pixel) const;
    // The part of the drawing the window shows.
    CadBox visibleBox() const;
    // The view zoomed by the factor (above 1 closer) with the drawing's point under the pixel
    // kept where it is, and the view moved by a drag of the mouse.
    CadView zoomedAt(const QPointF& pixel, double factor) const;
    CadView pannedBy(const QPointF& drag) const;

private:
    CadView m_view;
    QSizeF m_half;
    double m_scale;
};
