#pragma once

#include <QColor>
#include <QPainterPath>

class CadHatch;
class CadViewport;
class QPainter;
struct CadBox;
struct HatchPatternLine;

// Paints hatches: a solid one filled, a pattern as its families of lines clipped to the
// loops. A pattern too dense to tell apart at the zoom is shown as a pale fill instead.
class CadHatchPainter {
public:
    void draw(QPainter& painter, const CadHatch& hatch, const CadViewport& viewport, const QColor& colour);

private:
    void buildPath(const CadHatch& hatch, const CadViewport& viewport);
    bool tooDense(const CadHatch& hatch, const CadViewport& viewport) const;
    void drawFamily(QPainter& painter, const HatchPatternLine& family, const CadHatch& hatch, const CadBox& area,
                    const CadViewport& viewport);

    QPainterPath m_path;
};
