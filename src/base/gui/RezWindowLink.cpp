/*
 * Makes the results window on first use and keeps it for later calls. Both show and RefreshlistF
 * go through made, so either one can create it. The window is placed to the right of the main
 * window, pulled left when it would run off the screen.
 */
#include "base/gui/RezWindowLink.h"

#include <QGuiApplication>
#include <QScreen>

#include "base/gui/frmRez.h"

frmRez& RezWindowLink::made()
{
    if (m_window) return *m_window;
    m_window = new frmRez(m_mainWindow);
    if (m_mainWindow) {
        // Beside the main window, as far as the screen lets it.
        const QRect screen = m_mainWindow->screen()->availableGeometry();
        const QRect main = m_mainWindow->frameGeometry();
        // Example: screen right edge 1919, window 400 wide, main right edge 1700: min(1701, 1519)
        // gives 1519.
        const int left = std::min(main.right() + 1, screen.right() - m_window->width());
        m_window->move(std::max(screen.left(), left), main.top());
    }
    return *m_window;
}

frmRez* RezWindowLink::window() const
{
    return m_window;
}

void RezWindowLink::show()
{
    frmRez& window = made();
    window.show();
    window.raise();
}

void RezWindowLink::RefreshlistF()
{
    made().RefreshlistF();
}
