#pragma once

#include <QPainter>
#include <QPoint>

class QImage;

// Figures drawn onto the canvas's screen image by inverting the pixels they cover, so that
// the same figure drawn a second time is gone. Positions are picture pixels.
class PlanInvert {
public:
    explicit PlanInvert(QImage& screen);
    bool active() const { return m_painter.isActive(); }

    void line(QPoint from, QPoint to, bool dotted = false);
    // An unfilled box from one corner to the other.
    void rectangle(QPoint corner1, QPoint corner2);
    QPainter& painter() { return m_painter; }

private:
    QPainter m_painter;
};
