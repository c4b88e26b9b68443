/*
 * Wraps a widget in a hidden MDI subwindow that survives closing. The object is a child of the
 * content widget and filters the subwindow's events: while isOpen reports true, a close from the
 * frame is cancelled and passed to closeByFrame, and every move or resize is written through
 * FormPlace::store.
 */
#include "app/gui/ToolChild.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/gui/FormPlace.h"

ToolChild::ToolChild(QMdiArea& area, QWidget& content, const QString& form, Qt::WindowFlags buttons,
                     std::function<bool()> isOpen, std::function<void()> closeByFrame)
    : QObject(&content)
    , m_form(form)
    , m_isOpen(std::move(isOpen))
    , m_closeByFrame(std::move(closeByFrame))
{
    m_sub = area.addSubWindow(&content, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | buttons);
    // Closing never deletes the frame, so the same subwindow and its content are reused when the
    // window is toggled on again.
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sub->installEventFilter(this);
    m_sub->hide();
}

bool ToolChild::eventFilter(QObject* watched, QEvent* event)
{
    // While the window counts as closed, all events pass untouched, including a close.
    if (watched != m_sub || !m_isOpen()) return false;
    if (event->type() == QEvent::Close) {
        // The close is refused here; closeByFrame is expected to hide the window through its
        // toggle, keeping the toggle's state in step.
        event->ignore();
        m_closeByFrame();
        return true;
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) FormPlace::store(m_form, *m_sub);
    return false;
}
