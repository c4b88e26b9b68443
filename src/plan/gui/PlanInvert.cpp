/*
 * Draws temporary plan figures by inverting the screen image's pixels, so drawing the same figure
 * again restores what was beneath it.
 */
#include "plan/gui/PlanInvert.h"

#include <QImage>

PlanInvert::PlanInvert(QImage& screen)
{
    // With a null image the painter never starts, and every later drawing call returns at once.
    if (screen.isNull()) return;
    m_painter.begin(&screen);
    m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The colour does not count in this mode; green is what the figures stand for.
    m_painter.setPen(QPen(QColor(0, 255, 0), 0));
    m_painter.setBrush(Qt::NoBrush);
}

void PlanInvert::line(QPoint from, QPoint to, bool dotted)
{
    if (!active()) return;
    QPen pen = m_painter.pen();
    // The pen persists between calls, so its style is set on each call rather than inherited from
    // the last one.
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    m_painter.setPen(pen);
    m_painter.drawLine(from, to);
}

void PlanInvert::rectangle(QPoint corner1, QPoint corner2)
{
    if (!active()) return;
    QPen pen = m_painter.pen();
    pen.setStyle(Qt::SolidLine);
    m_painter.setPen(pen);
    // normalized() accepts the two corners in any order, as when the user drags up or to the left.
    m_painter.drawRect(QRect(corner1, corner2).normalized());
}
