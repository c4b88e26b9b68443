/*
 * A widget that hands mouse events to PlanMouse when one is set, and reports resizes and shows
 * through callbacks. Painting copies the exposed part of the canvas's screen image over the
 * background colour.
 */
#include "plan/gui/PlanPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/AppState.h"
#include "plan/memObj.h"
#include "plan/gui/PlanMouse.h"

PlanPicture::PlanPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Graff"));
    // Move events come even with no button held, for the read-out and the hover test.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // Each paint fills its whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Arial Black"), 10);
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
}

void PlanPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& screen = memPlan().screenImage();
    painter.fillRect(event->rect(), app().planColors.back);
    // Widget and image share coordinates; parts beyond the image keep the background.
    if (!screen.isNull()) painter.drawImage(event->rect().topLeft(), screen, event->rect());
}

void PlanPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_resized) m_resized();
}

void PlanPicture::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_exposed) m_exposed();
}

void PlanPicture::mousePressEvent(QMouseEvent* event)
{
    // position() keeps fractions; PlanMouse rounds them.
    if (m_mouse) m_mouse->press(event->button(), event->position());
}

void PlanPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouse) m_mouse->move(event->buttons(), event->position());
}

void PlanPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_mouse) m_mouse->release(event->button(), event->position());
}

// The second press of a double-click is the double-click alone.
void PlanPicture::mouseDoubleClickEvent(QMouseEvent*)
{
    if (m_mouse) m_mouse->doubleClick();
}
