#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "platform/drawing/DxfKept.h"

// The values of a kept record's groups by code. A value that does not read as a number counts
// as missing.
class DxfTagValues {
public:
    explicit DxfTagValues(const std::vector<DxfTag>& tags) : m_tags(tags) {}

    bool has(int code) const;
    QString text(int code) const;
    // The first value of the code, or the default.
    double real(int code, double otherwise = 0.0) const;
    int integer(int code, int otherwise = 0) const;
    // Every value of the code, in order.
    std::vector<double> reals(int code) const;
    // The code's x with the y of code + 10 that follows it.
    QPointF point(int code, const QPointF& otherwise = {}) const;
    std::vector<QPointF> points(int code) const;
    // The extrusion direction (210 to 230) points down the z axis: the entity's own x runs
    // the other way (its arbitrary axis mirrors x).
    bool mirroredByExtrusion() const { return real(230, 1.0) < 0; }

private:
    const std::vector<DxfTag>& m_tags;
};
