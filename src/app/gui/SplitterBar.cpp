/*
 * Turns mouse drags on a bar into twip steps along one axis and gives a helper that keeps a pane's
 * size within limits. Press starts a drag at the pointer position, move reports steps of at least
 * minimumStep, and release ends the drag and always emits released.
 */
#include "app/gui/SplitterBar.h"

#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "app/gui/Twips.h"

SplitterBar::SplitterBar(Qt::Orientation dragDirection, QWidget* parent)
    : QWidget(parent), m_direction(dragDirection)
{
    setCursor(dragDirection == Qt::Vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

int SplitterBar::position(const QMouseEvent* event) const
{
    const QPoint p = event->position().toPoint();
    // Pixel positions become twips, so every step is a multiple of Twips::perPixel().
    return Twips::fromPixels(m_direction == Qt::Vertical ? p.y() : p.x());
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_dragging = true;
    m_last = position(event);
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    const int pos = position(event);
    // Example with last at 30 twips: a move to 33 is held back (3 < 5); a move to 36 emits a step
    // of 6 and 36 becomes the last position.
    if (!m_dragging || std::abs(m_last - pos) < minimumStep) return;
    const int step = pos - m_last;
    m_last = pos;
    emit dragged(step);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_last = position(event);
    }
    // Emitted on the release of any button, even when no drag was running.
    emit released();
}

int SplitterBar::paneAfterStep(int current, int step, int minimum, int total, int leftBelow)
{
    // Example with minimum 300, total 3000, leftBelow 500: current 1000 with step -900 gives 300;
    // current 1000 with step 1800 gives 2800, which leaves 200 < 500, so 1000 is kept.
    const int pane = std::max(current + step, minimum);
    return total - pane < leftBelow ? current : pane;
}
