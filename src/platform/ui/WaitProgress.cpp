/*
 * Pairs a WaitWindow with an EventLoopYield for the span of one object. The constructor shows the
 * window and repaints once, reached and tell update the second line and yield, and the destructor
 * hides the window. A file-wide counter of live objects answers running().
 */
#include "platform/ui/WaitProgress.h"

#include <algorithm>

#include "platform/ui/WaitWindow.h"

namespace {

int s_running = 0;

}  // namespace

WaitProgress::WaitProgress(WaitWindow& window, const QString& line1, Cancel cancel)
    : m_window(window)
    , m_repaint(cancel == Cancel::Offered ? EventLoopYield::Input::Handled : EventLoopYield::Input::Held)
{
    ++s_running;
    m_window.allowCancel(cancel == Cancel::Offered);
    m_window.show(line1, QStringLiteral("Пожалуйста, подождите..."));
    m_repaint();
}

WaitProgress::~WaitProgress()
{
    m_window.hide();
    --s_running;
}

void WaitProgress::reached(qint64 done, qint64 total)
{
    // Example: 750 of 1000 gives 75%; a total of zero or less shows 0%, and the clamp keeps an
    // overshoot at 100%.
    tell(doneText(total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0));
}

void WaitProgress::tell(const QString& line2)
{
    if (line2 != m_line2) {
        m_line2 = line2;
        m_window.setLine2(line2);
    }
    m_repaint();
}

bool WaitProgress::cancelled() const
{
    return m_window.cancelRequested();
}

ProgressReport WaitProgress::report()
{
    // The report holds this, so it must not be called after this object ends.
    return [this](qint64 done, qint64 total) { reached(done, total); };
}

bool WaitProgress::running()
{
    return s_running > 0;
}

QString WaitProgress::doneText(int percent)
{
    return QStringLiteral("Выполнено - %1%").arg(percent);
}
