#pragma once

#include <QColor>
#include <QPolygonF>
#include <memory>
#include <vector>

#include "platform/drawing/CadHatchPainter.h"
#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadTextPainter.h"

class CadCircle;
class CadDocument;
class CadEntity;
class CadForeignEntity;
class CadLine;
class CadPointEntity;
class CadPolyline;
class CadViewport;
class QPainter;

// Paints a drawing as the CAD workspace shows it: entities in their layer's or their own
// colour and lineweight, texts in their styles, hatches; entities on layers that are off or
// frozen, and those outside the window, are left out by their bounding boxes, which are
// kept between paints until the drawing changes. An entity smaller than a pixel is a dot.
// Entities the engine keeps only to write back show what ForeignShapeBuilder makes of them:
// block references with their block, dimensions, arcs, multiline texts and the like.
class CadRenderer {
public:
    // The foreground is the colour of index 7, chosen to stand out from the background.
    explicit CadRenderer(const QColor& foreground = Qt::white);

    void render(const CadDocument& drawing, const CadViewport& viewport, QPainter& painter);
    // How many entities the last paint drew.
    int paintedCount() const { return m_painted; }

private:
    struct Boxed {
        const CadEntity* entity;
        CadBox box;
    };
    void refreshBoxes(const CadDocument& drawing);
    bool isDot(const CadBox& box, double scale) const;
    void usePen(QPainter& painter, const CadEntity& entity);
    void draw(QPainter& painter, const CadEntity& entity, const CadViewport& viewport);
    void drawPolyline(QPainter& painter, const CadPolyline& polyline, const CadViewport& viewport);
    void drawLine(QPainter& painter, const CadLine& line, const CadViewport& viewport);
    void drawCircle(QPainter& painter, const CadCircle& circle, const CadViewport& viewport);
    void drawPoint(QPainter& painter, const CadPointEntity& point, const CadViewport& viewport);
    void drawForeign(QPainter& painter, const CadForeignEntity& entity, const CadViewport& viewport);

    QColor m_foreground;
    std::weak_ptr<const CadDocument> m_boxesOf;
    quint64 m_boxesRevision = 0;
    std::vector<Boxed> m_boxes;
    QPolygonF m_points;
    QColor m_penColour;
    double m_penWidth = -1.0;
    CadTextPainter m_texts;
    CadHatchPainter m_hatches;
    int m_painted = 0;
};
