/*
 * Converts between drawing coordinates and window pixels for one view and window size. The
 * constructor fixes a single scale, used for both axes, from the tighter of the two axes. toScreen
 * and toWorld are exact inverses under that scale. zoomedAt and pannedBy do not change this
 * viewport: they return a new CadView, so a fresh viewport must be built from the result.
 */
#include "platform/drawing/CadViewport.h"

#include <algorithm>

namespace {

// Lines along the edge of a zoomed-to-fit drawing stay in sight.
constexpr double Margin = 0.97;

}  // namespace

// The smaller axis ratio wins, so the whole view fits. A 420 × 297 view in an 840 × 297 window
// gives ratios 2 and 1, so the scale is 0.97. The floors of 1 pixel and 1e-9 units prevent
// division by zero.
CadViewport::CadViewport(const CadView& view, const QSizeF& pixels)
    : m_view(view),
      m_half(pixels / 2.0),
      m_scale(Margin * std::min(std::max(pixels.width(), 1.0) / std::max(view.width, 1e-9),
                                std::max(pixels.height(), 1.0) / std::max(view.height, 1e-9)))
{
}

CadPoint CadViewport::toWorld(const QPointF& pixel) const
{
    return {m_view.centreX + (pixel.x() - m_half.width()) / m_scale,
            m_view.centreY - (pixel.y() - m_half.height()) / m_scale, 0.0};
}

CadBox CadViewport::visibleBox() const
{
    CadBox box;
    // The window's top-left and bottom-right pixels map to opposite world corners, because screen
    // y is flipped, so adding both covers the box.
    box.add(toWorld({0.0, 0.0}));
    box.add(toWorld({2.0 * m_half.width(), 2.0 * m_half.height()}));
    return box;
}

CadView CadViewport::zoomedAt(const QPointF& pixel, double factor) const
{
    const CadPoint fixed = toWorld(pixel);
    const double scale = m_scale * factor;
    // The new centre is chosen so that the point under the pixel maps back to that same pixel at
    // the new scale. The view size shrinks by the factor.
    return {fixed.x - (pixel.x() - m_half.width()) / scale, fixed.y + (pixel.y() - m_half.height()) / scale,
            m_view.width / factor, m_view.height / factor};
}

CadView CadViewport::pannedBy(const QPointF& drag) const
{
    CadView view = m_view;
    view.centreX -= drag.x() / m_scale;
    // Screen y grows downwards, so dragging the mouse down moves the centre up in the drawing.
    view.centreY += drag.y() / m_scale;
    return view;
}
