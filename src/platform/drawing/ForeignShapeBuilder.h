#pragma once

#include <QHash>
#include <QTransform>

#include "platform/drawing/ShownShape.h"

class CadDocument;
class DxfTagValues;
struct DxfBlock;
struct DxfRecord;

// What the workspace shows of an entity the engine keeps without modelling it (a file of
// another program): lines, arcs, circles, ellipses, splines, old-style and lightweight
// polylines, solids and traces by their outline, texts at their alignment point, multiline
// texts, block references with the block's entities moved, turned and scaled into place
// (their attributes too), and dimensions through their anonymous blocks, arrowheads included. Other types show nothing. Blocks nest a few levels at most,
// and a reference to itself ends there; a shape stops growing at a few million points, so a
// hostile file cannot make the workspace build without end.
class ForeignShapeBuilder {
public:
    explicit ForeignShapeBuilder(const CadDocument& document) : m_document(document) {}

    ShownShape build(const DxfRecord& record);

private:
    void add(const DxfRecord& record, const QTransform& to, int depth);
    void line(const DxfTagValues& values, const QTransform& to);
    void circle(const DxfTagValues& values, const QTransform& to, bool whole);
    void ellipse(const DxfTagValues& values, const QTransform& to);
    void solid(const DxfTagValues& values, const QTransform& to);
    void lightweightPolyline(const DxfRecord& record, const QTransform& to);
    void polyline(const DxfRecord& record, const QTransform& to);
    void spline(const DxfTagValues& values, const QTransform& to);
    void text(const DxfTagValues& values, const QTransform& to, int verticalCode);
    void multilineText(const DxfRecord& record, const QTransform& to);
    void insert(const DxfRecord& record, const QTransform& to, int depth);
    void block(const QString& name, const QTransform& to, int depth);
    void path(const std::vector<QPointF>& points, const QTransform& to);
    void shownText(const QString& content, const QPointF& insertion, double height, double rotation,
                   double widthFactor, double oblique, const QString& style, const QTransform& to);
    FontSpec fontOf(const QString& style) const;
    const DxfBlock* blockNamed(const QString& name);

    const CadDocument& m_document;
    QHash<QString, const DxfBlock*> m_blocks;
    ShownShape m_shape;
    qsizetype m_points = 0;
};
