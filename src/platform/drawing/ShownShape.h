#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/TextMeasurer.h"

// A text as the workspace shows it: from its insertion point along its baseline, its height
// that of capital letters, in world units; the corners of its box, counter-clockwise from the
// lower left.
struct ShownText {
    QString text;
    QPointF insertion;
    double height = 1.0;
    double rotation = 0.0;  // radians
    double widthFactor = 1.0;
    double oblique = 0.0;  // radians
    FontSpec font;
    std::array<QPointF, 4> corners;
};

// What an entity the engine keeps without modelling it shows, in world coordinates: its
// lines and curves as chains of points (a closed one repeats its first point) and its texts.
struct ShownShape {
    std::vector<std::vector<QPointF>> paths;
    std::vector<ShownText> texts;

    bool isEmpty() const { return paths.empty() && texts.empty(); }
    CadBox box() const
    {
        CadBox out;
        for (const auto& path : paths)
            for (const QPointF& p : path) out.add(CadPoint{p.x(), p.y(), 0.0});
        for (const ShownText& text : texts)
            for (const QPointF& p : text.corners) out.add(CadPoint{p.x(), p.y(), 0.0});
        return out;
    }
};
