/*
 * Shows a drawing in a widget through a cached image. Paint events repaint the image only when it
 * is marked dirty or its size no longer fits the widget, then add the rubber line on top. Zooming
 * and panning write a new view into the drawing and mark the image dirty. The drawing is held
 * weakly, so a closed drawing leaves an empty view.
 */
#include "platform/drawing/gui/CadCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/drawing/CadDocument.h"

const QColor CadCanvas::Background(33, 40, 48);

namespace {

// One notch of the wheel.
constexpr double ZoomStep = 1.25;

}  // namespace

CadCanvas::CadCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 150);
}

void CadCanvas::setDrawing(const std::shared_ptr<CadDocument>& drawing)
{
    m_drawing = drawing;
    redraw();
}

void CadCanvas::redraw()
{
    m_dirty = true;
    update();
}

void CadCanvas::setRubberBase(const std::optional<CadPoint>& base)
{
    m_rubberBase = base;
    update();
}

CadViewport CadCanvas::viewport() const
{
    const auto drawing = m_drawing.lock();
    return CadViewport(drawing ? drawing->view() : CadView{}, QSizeF(size()));
}

void CadCanvas::renderBuffer()
{
    // The image is made at device-pixel size so it stays sharp on high-density screens.
    const qreal ratio = devicePixelRatioF();
    m_buffer = QImage(size() * ratio, QImage::Format_RGB32);
    m_buffer.setDevicePixelRatio(ratio);
    m_buffer.fill(Background);
    if (const auto drawing = m_drawing.lock()) {
        QPainter painter(&m_buffer);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(*drawing, viewport(), painter);
    }
    m_dirty = false;
}

void CadCanvas::paintEvent(QPaintEvent*)
{
    // The size check also catches a change of screen scale that brings no resize event.
    if (m_dirty || m_buffer.size() != size() * devicePixelRatioF()) renderBuffer();
    QPainter painter(this);
    // While panning, the image is drawn shifted, so the strip it uncovers is cleared first.
    if (m_panFrom) painter.fillRect(rect(), Background);
    painter.drawImage(m_panOffset, m_buffer);
    drawRubberLine(painter);
}

void CadCanvas::drawRubberLine(QPainter& painter)
{
    // Hidden while panning, since the image is shifted, and when the cursor is outside the widget.
    if (!m_rubberBase || m_panFrom || !underMouse()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
    painter.drawLine(viewport().toScreen(m_rubberBase->x, m_rubberBase->y), m_cursor);
}

void CadCanvas::resizeEvent(QResizeEvent*)
{
    // Only marks the image dirty, as Qt paints after a resize anyway.
    m_dirty = true;
}

void CadCanvas::wheelEvent(QWheelEvent* event)
{
    const auto drawing = m_drawing.lock();
    // One notch is 120; two notches zoom by 1.25 squared, about 1.56, and a negative delta zooms
    // out. A horizontal-only wheel gives 0 and is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (!drawing || notches == 0.0) return;
    drawing->setView(viewport().zoomedAt(event->position(), std::pow(ZoomStep, notches)));
    redraw();
}

void CadCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::LeftButton && !m_drawing.expired()) {
        emit clicked(viewport().toWorld(event->position()));
    }
}

void CadCanvas::mouseMoveEvent(QMouseEvent* event)
{
    m_cursor = event->position();
    // Until release, the drag only shifts the image; the view itself is not changed yet.
    if (m_panFrom) m_panOffset = m_cursor - *m_panFrom;
    if (!m_drawing.expired()) emit cursorMoved(viewport().toWorld(m_cursor));
    // Repaints on every move so that the rubber line and the panned image follow the cursor.
    update();
}

void CadCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !m_panFrom) return;
    const QPointF drag = event->position() - *m_panFrom;
    m_panFrom.reset();
    m_panOffset = {};
    setCursor(Qt::CrossCursor);
    // The whole drag is applied to the view once, on release, and the image is then repainted
    // under the new view.
    if (const auto drawing = m_drawing.lock()) drawing->setView(viewport().pannedBy(drag));
    redraw();
}
