#include "app/gui/In4LoadProgress.h"

#include <QLabel>
#include <QProgressBar>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"

namespace {

constexpr int kLinesBetweenRepaints = 256;

}  // namespace

void In4LoadProgress::started(int lastLineIndex)
{
    QProgressBar* bar = m_window.progressBar();
    bar->setRange(0, qMax(lastLineIndex, 0));
    bar->setValue(0);
    bar->setVisible(true);
    m_window.progressTimer().start();
    // Each load shows its bar at once, however soon after the last one it starts.
    m_repaint = EventLoopYield();
    m_repaint();
}

void In4LoadProgress::reached(int lineIndex)
{
    app().progressValue = lineIndex;
    if (lineIndex % kLinesBetweenRepaints == 0) m_repaint();
}

void In4LoadProgress::finished()
{
    m_window.progressTimer().stop();
    m_window.progressBar()->setVisible(false);
    m_window.statusPanel(1)->clear();
}
