#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/drawing/CadRenderer.h"
#include "platform/drawing/CadViewport.h"

class CadDocument;

// The view of one drawing in the CAD workspace. It paints the drawing into a back buffer
// that is drawn again only when the drawing, its view or the widget's size changed; the wheel
// zooms around the cursor, the middle button drags the view (the buffer moves along until
// the button is let go), a left click tells where it fell in the drawing.
class CadCanvas : public QWidget {
    Q_OBJECT
public:
    static const QColor Background;

    explicit CadCanvas(QWidget* parent = nullptr);

    // The drawing shown (none: an empty view).
    void setDrawing(const std::shared_ptr<CadDocument>& drawing);
    // Paints the drawing again at the next paint.
    void redraw();
    // While set, a line follows the cursor from this point (the base point of a question).
    void setRubberBase(const std::optional<CadPoint>& base);
    CadViewport viewport() const;
    // Entities the last paint of the buffer drew.
    int paintedCount() const { return m_renderer.paintedCount(); }

signals:
    void clicked(const CadPoint& point);
    void cursorMoved(const CadPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void renderBuffer();
    void drawRubberLine(QPainter& painter);

    std::weak_ptr<CadDocument> m_drawing;
    QImage m_buffer;
    bool m_dirty = true;
    CadRenderer m_renderer;
    std::optional<QPointF> m_panFrom;
    QPointF m_panOffset;
    QPointF m_cursor;
    std::optional<CadPoint> m_rubberBase;
};
