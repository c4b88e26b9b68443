/*
 * Turns a press-and-move on a view's viewport into a one-shot copy drag. The filter arms on a left
 * press and disarms on release. The first move beyond the platform's drag distance disarms it
 * again and asks the callback for data.
 */
#include "tree/gui/KeyDragSource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

KeyDragSource::KeyDragSource(QAbstractItemView& view, std::function<QMimeData*()> dragData)
    : QObject(&view)
    , m_view(view)
    , m_dragData(std::move(dragData))
{
    view.viewport()->installEventFilter(this);
}

bool KeyDragSource::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        m_pressed = press->button() == Qt::LeftButton;
        m_pressAt = press->position().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!m_pressed || (move->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            break;
        // Disarmed before the drag runs, so no second drag starts until the next left press.
        m_pressed = false;
        if (QMimeData* data = m_dragData()) {
            auto* drag = new QDrag(&m_view);
            drag->setMimeData(data);
            drag->exec(Qt::CopyAction);
        }
        // The move is consumed even when no data came, so the view never sees the move that
        // crossed the threshold.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
