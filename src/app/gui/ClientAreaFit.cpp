#include "app/gui/ClientAreaFit.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

ClientAreaFit::ClientAreaFit(QMdiArea& area) : QObject(&area), m_area(area)
{
    area.viewport()->installEventFilter(this);
}

void ClientAreaFit::fit(QMdiSubWindow& child) const
{
    if (!m_area.isVisible() || child.isMaximized() || child.isMinimized()) return;
    const QSize room = m_area.viewport()->size();
    const QSize size = child.size().boundedTo(room);
    if (size != child.size()) child.resize(size);
    const int x = std::clamp(child.x(), 0, std::max(0, room.width() - child.width()));
    const int y = std::clamp(child.y(), 0, std::max(0, room.height() - child.height()));
    if (QPoint(x, y) != child.pos()) child.move(x, y);
}

void ClientAreaFit::fitAll() const
{
    for (QMdiSubWindow* child : m_area.subWindowList())
        if (child->isVisible()) fit(*child);
}

// A child places itself (and the area places a new one) as it is shown, and the area
// takes its size as it is shown: either is fitted once that is done.
bool ClientAreaFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_area.viewport()) {
        if (type == QEvent::Resize) fitAll();
        if (type == QEvent::Show) QMetaObject::invokeMethod(this, [this] { fitAll(); }, Qt::QueuedConnection);
        // A child the area makes is announced from its base's construction: its kind is
        // known only once it is shown.
        if (type == QEvent::ChildAdded) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    }
    if (type == QEvent::Show)
        if (auto* child = qobject_cast<QMdiSubWindow*>(watched))
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer<QMdiSubWindow>(child)] { if (shown) fit(*shown); }, Qt::QueuedConnection);
    return false;
}
